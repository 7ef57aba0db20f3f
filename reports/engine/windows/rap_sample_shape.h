// A shape of the report style window's sample page: a box or a straight line drawn in the
// line style, thickness and colours a report would take, so that each style choice shows
// at once on the miniature page.
#pragma once
#include <optional>
#include <QColor>
#include <QWidget>

namespace zz {

class RapSampleShape : public QWidget {
    Q_OBJECT

public:
    enum class Form { Box, HorizontalLine, VerticalLine };

    // A shape of `form` named `name`; it takes no mouse input.
    RapSampleShape(Form form, const QString& name, QWidget* parent);

    // The report's line-style numbers: 0 no line, 1 solid, 3 dashed, 4 dotted (others solid).
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // In pixels, at least 1.
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    QColor borderColour() const { return m_borderColour; }
    void setBorderColour(const QColor& colour);
    // A box's fill; none leaves what lies beneath visible.
    std::optional<QColor> fillColour() const { return m_fill; }
    void setFillColour(const std::optional<QColor>& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Form m_form;
    int m_borderStyle = 1;
    int m_borderWidth = 1;
    QColor m_borderColour = Qt::black;
    std::optional<QColor> m_fill;
};

} // namespace zz
