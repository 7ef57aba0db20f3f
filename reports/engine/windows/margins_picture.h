// The small page of the margins window (picPapier): the page in the window background
// colour, the printer's unprintable edges as grey lines and the report area as a hatched
// rectangle. It only paints what the window hands it; the numbers come from MarginsPage.
#pragma once
#include <QRectF>
#include <QWidget>

namespace zz {

class MarginsPicture : public QWidget {
    Q_OBJECT

public:
    explicit MarginsPicture(QWidget* parent = nullptr);

    // The grey edge lines, in twips from the picture's top left corner: `left` and `right`
    // across, `top` and `bottom` down. Repaints.
    void setEdgeLines(double left, double right, double top, double bottom);
    // The report area (shRaport) in twips from the picture's top left corner. Repaints.
    void setReportArea(const QRectF& area);
    const QRectF& reportArea() const { return m_area; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    QRectF m_area;
};

} // namespace zz
