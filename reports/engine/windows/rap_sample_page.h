// The sample page of the report style window: a white miniature report page with the
// company header and logo, the header frame, title lines, a small table, a sum, a remark and
// a field caption, on which the window shows each style choice. The page only draws; the
// window decides what each part looks like.
#pragma once
#include <QFrame>
#include <QList>

#include "reports/engine/windows/rap_sample_shape.h"

class QLabel;

namespace zz {

class RapSamplePage : public QFrame {
    Q_OBJECT

public:
    // The page named picStrona, hidden, taking no mouse input.
    explicit RapSamplePage(QWidget* parent = nullptr);

    // The page's size: a miniature A4 page with its border.
    QSize sizeHint() const override;

    // Loads the sample logo from the picture file `path`; "" or a file that is no picture
    // leaves the logo empty.
    void setLogo(const QString& path);
    // Places the logo, its frame and shadow and the three company labels for the logo place
    // "Lewy", "Prawy" or "" (no logo: logo, frame and shadow hidden, labels at the left).
    void placeLogo(const QString& place);
    // Fits every label to its text after a font change, keeping its anchored edge.
    void refit();

    // The labels that show the element kind with dbpar key `key` (none for another key).
    QList<QLabel*> labelsOf(const QString& key) const;

    QLabel* picLogo = nullptr;
    RapSampleShape* shObra = nullptr;
    RapSampleShape* shObraCien = nullptr;
    RapSampleShape* shLogoBorder = nullptr;
    RapSampleShape* shLogoCien = nullptr;
    // shTabela, liniaTab1 to liniaTab5 and shSuma: the report lines that take the lines' style.
    QList<RapSampleShape*> reportLines;

private:
    enum class Anchor { Left, Centre, Right };
    struct Placed {
        QLabel* label;
        Anchor anchor;
        int x; // twips from the page's left edge to the anchored point
        int y; // twips from the top
    };
    QLabel* addLabel(const char* name, const QString& text, Anchor anchor, int x, int y);
    RapSampleShape* addShape(RapSampleShape::Form form, const char* name, int left, int top, int width, int height);
    void fit(const Placed& p);
    Placed* placed(const QLabel* label);

    QList<Placed> m_labels;
};

} // namespace zz
