// A band bar: child widgets side by side in bands, each with a minimum width and a width the
// user sets by dragging the grip at a band's left edge. A band that does not fit its row is
// narrowed down to its minimum width; one that does not fit even so wraps into a further
// row. The last band of a row takes the room left over. Sizes are
// kept in twips, as the remembered layouts store them.
#pragma once
#include <QList>
#include <QWidget>

namespace zz {

class BandBar : public QWidget {
    Q_OBJECT

public:
    explicit BandBar(QWidget* parent = nullptr);

    // Appends a band holding `child` (reparented to the bar).
    void addBand(QWidget* child, int minWidthTwips, int minHeightTwips, int widthTwips);

    int bandCount() const { return int(m_bands.size()); }
    QWidget* bandChild(int index) const;
    // Width and minimum width of band `index` (from 0), in twips.
    int bandWidth(int index) const;
    void setBandWidth(int index, int twips);
    int bandMinWidth(int index) const;
    void setBandMinWidth(int index, int twips);

    // Rows the bands need at the bar's current width (at `barWidthPixels` when given).
    int rowCount(int barWidthPixels = -1) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Band {
        QWidget* child = nullptr;
        int minWidth = 0;  // twips
        int minHeight = 0; // twips
        int width = 0;     // twips
    };
    struct Placed {
        QRect rect; // the whole band, grip included (pixels)
        int row = 0;
    };

    QList<Placed> place(int barWidth) const;
    int rowHeight() const;
    void relayout();
    int gripAt(const QPoint& pos) const;

    QList<Band> m_bands;
    int m_dragBand = -1; // band whose left grip is being dragged
    int m_dragStartX = 0;
    int m_dragStartWidth = 0;
};

} // namespace zz
