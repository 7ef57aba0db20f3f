// One object of a report section: a field bound to a column by position, a text, a line, a
// box or a picture, with its geometry in twips and its look. Everything the style, the texts
// and the format handlers change lives in Props: set before the report is laid out it holds
// for every instance of the section; set inside a format handler it holds only for the
// instance being formatted (the runtime puts the props back after each instance).
#pragma once
#include <cstdint>
#include <QImage>
#include <QString>

#include "platform/report/report_font.h"
#include "platform/vb/variant.h"

namespace report {

class ReportDefinition;

// The runtime's object kinds: 1 field, 2 text, 3 line, 4 box; pictures are the runtime's
// embedded objects (6).
enum class ObjectKind { Field = 1, Text = 2, Line = 3, Box = 4, Picture = 6 };

// Line styles as the definitions and the style number them.
enum LineStyleCode { lineNone = 0, lineSingle = 1, lineDashed = 3, lineDotted = 4 };

// What a field object shows.
enum class FieldSource {
    Column,       // the current row's column `position`
    RecordNumber, // the running number of the details row, from 1
    Sum,          // the sum of column `position` over the instance's rows (group or report)
    Count,        // the number of the instance's rows
    PageNumber,   // the number of the page
};

enum class TextAlign { Left, Center, Right };

class ReportObject {
public:
    struct Props {
        double Left = 0, Top = 0, Width = 0, Height = 0; // twips, inside the section
        bool Suppress = false;
        std::int32_t TextColor = 0;
        ReportFont Font;
        TextAlign Align = TextAlign::Left;
        std::int32_t BorderColor = 0;
        bool HasDropShadow = false;
        int TopLineStyle = lineNone, BottomLineStyle = lineNone, LeftLineStyle = lineNone,
            RightLineStyle = lineNone;
        int LineStyle = lineSingle;     // lines and boxes
        std::int32_t LineColor = 0;
        int LineThickness = 0;          // twips, single lines only; 0 a hairline
        std::int32_t FillColor = -1;    // boxes; -1 no fill
        QString text;                   // text objects; a field's text after SetText
        bool textSet = false;           // a field shows `text` instead of its value
        QString mask;                   // fields: the Format mask of their value
        QImage FormattedPicture;        // pictures
    };

    ReportObject(QString name, ObjectKind kind) : m_name(std::move(name)), m_kind(kind) {}

    const QString& Name() const { return m_name; }
    ObjectKind Kind() const { return m_kind; }
    int kindCode() const { return static_cast<int>(m_kind); }

    Props& props() { return m_props; }
    const Props& props() const { return m_props; }

    // Geometry; Bottom and Right move the lower and right edge (for a box its edges).
    double Left() const { return m_props.Left; }
    double Top() const { return m_props.Top; }
    double Width() const { return m_props.Width; }
    double Height() const { return m_props.Height; }
    double Bottom() const { return m_props.Top + m_props.Height; }
    double Right() const { return m_props.Left + m_props.Width; }
    void setLeft(double v) { m_props.Left = v; }
    void setTop(double v) { m_props.Top = v; }
    void setWidth(double v) { m_props.Width = v; }
    void setHeight(double v) { m_props.Height = v; }
    void setBottom(double v) { m_props.Height = v - m_props.Top; }
    void setRight(double v) { m_props.Width = v - m_props.Left; }
    void setGeometry(double left, double top, double width, double height);

    bool Suppress() const { return m_props.Suppress; }
    void setSuppress(bool on) { m_props.Suppress = on; }

    // Text objects: the text printed; fields: the text printed instead of the value.
    void SetText(const QString& text);
    QString text() const { return m_props.text; }

    // Picture objects: the picture printed (an empty image prints nothing).
    void setFormattedPicture(const QImage& picture) { m_props.FormattedPicture = picture; }

    // Field objects: what they show and, for a column, its 1-based position.
    void bindColumn(int position, const QString& mask = QString());
    void bindRecordNumber();
    void bindSum(int position, const QString& mask = QString());
    void bindCount();
    void bindPageNumber();
    FieldSource source() const { return m_source; }
    int position() const { return m_position; }

    // Field objects: the value shown in the section instance being laid out (Empty outside
    // a layout). Set by the layout.
    const vb::Variant& Value() const { return m_value; }
    void setValue(const vb::Variant& value) { m_value = value; }

    // The text a field or a text object prints in the current instance.
    QString printedText() const;

private:
    QString m_name;
    ObjectKind m_kind;
    Props m_props;
    FieldSource m_source = FieldSource::Column;
    int m_position = 0;
    vb::Variant m_value;
};

} // namespace report
