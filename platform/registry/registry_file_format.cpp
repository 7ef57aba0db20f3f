// Reading and writing the registry store's file; see registry_file_format.h.
#include "platform/registry/registry_file_format.h"

#include <QStringView>

namespace registry {
namespace {

// Wraps the text in double quotes. Backslash and quote get a backslash in front, and each control
// character (below 0x20, and 0x7f) becomes \x plus two lowercase hex digits, so a newline is
// written as \x0a. The result never holds a line break, which parseTree needs because it splits
// the file at line breaks.
QString quote(const QString& s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : s) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// Reads a quoted text at `pos`; on success `pos` is just after the closing quote.
std::optional<QString> unquote(QStringView line, qsizetype& pos)
{
    if (pos >= line.size() || line[pos] != QLatin1Char('"'))
        return std::nullopt;
    QString out;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        // The first quote that no backslash escapes ends the text; pos then points just past it,
        // where the caller expects '=' or the end of the data.
        if (c == QLatin1Char('"')) {
            pos = i + 1;
            return out;
        }
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // A backslash as the last character of the line has nothing to escape, so the text is
        // rejected.
        if (++i >= line.size())
            return std::nullopt;
        if (line[i] == QLatin1Char('x')) {
            bool ok = false;
            const int code = line.mid(i + 1, 2).toInt(&ok, 16);
            // Both hex digits must parse, and the line must go on after them, because a closing
            // quote still has to follow.
            if (!ok || i + 2 >= line.size())
                return std::nullopt;
            out += QChar(code);
            i += 2;
        } else {
            out += line[i];
        }
    }
    return std::nullopt;
}

QString formatValue(const RegistryValue& v)
{
    switch (v.kind) {
    case ValueKind::Text:
        return quote(v.text);
    case ValueKind::Number:
        // Eight lowercase hex digits with leading zeros, so 10 gives dword:0000000a.
        return QStringLiteral("dword:%1").arg(v.number, 8, 16, QLatin1Char('0'));
    case ValueKind::Other: {
        QStringList bytes;
        for (const char b : v.raw)
            bytes.append(QStringLiteral("%1").arg(quint8(b), 2, 16, QLatin1Char('0')));
        return QStringLiteral("hex(%1):").arg(v.otherType) + bytes.join(QLatin1Char(','));
    }
    case ValueKind::Missing:
        break;
    }
    return {};
}

std::optional<RegistryValue> parseValue(QStringView data)
{
    if (data.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        auto text = unquote(data, pos);
        // The quoted text must fill the whole value; any character after the closing quote rejects
        // it.
        if (!text || pos != data.size())
            return std::nullopt;
        return RegistryValue::fromText(*text);
    }
    if (data.startsWith(QLatin1String("dword:"))) {
        bool ok = false;
        const quint32 n = data.mid(6).toUInt(&ok, 16);
        // Text that is not hex, as in dword:zz, or a number too large for 32 bits drops the value.
        return ok ? std::optional(RegistryValue::fromNumber(n)) : std::nullopt;
    }
    if (data.startsWith(QLatin1String("hex("))) {
        const qsizetype close = data.indexOf(QLatin1String("):"));
        bool ok = false;
        // close must lie past "hex(" so that at least one character names the type; when "):" is
        // absent, close is -1 and ok stays false.
        const int type = close > 4 ? data.mid(4, close - 4).toInt(&ok) : 0;
        if (!ok)
            return std::nullopt;
        QByteArray raw;
        const QStringView bytes = data.mid(close + 2);
        // An empty byte list is the form for zero bytes. Otherwise each comma-separated piece must
        // be one hex byte, so a trailing comma rejects the value.
        if (!bytes.isEmpty())
            for (const QStringView b : bytes.split(QLatin1Char(','))) {
                const uint byte = b.toUInt(&ok, 16);
                if (!ok || byte > 0xff)
                    return std::nullopt;
                raw.append(char(byte));
            }
        return RegistryValue::fromOther(type, raw);
    }
    return std::nullopt;
}

} // namespace

QByteArray serializeTree(const RegistryTree& tree)
{
    // The header starts with ';', and parseTree skips it because it is neither a key line nor a
    // value line.
    QString out = QStringLiteral("; Zedezaz settings of the current user: keys and their values\n");
    // One walk of the tree: each key is looked at once, and only the keys written cost
    // their path, so the work is the size of the file.
    tree.forEachKey([&](const QString& key, const RegistryTree::Values& values, bool hasSubkeys) {
        // A key without values is written only where nothing below it names it: reading a
        // key makes the keys above it, so a deep chain of keys costs its deepest path once
        // instead of every path on the way down.
        if (values.isEmpty() && (key.isEmpty() || hasSubkeys))
            return;
        // The path goes between brackets as it stands. parseTree takes everything between the
        // first and the last character, so a path like A\[sekcja] reads back whole.
        out += QLatin1Char('[') + key + QStringLiteral("]\n");
        for (const auto& [name, value] : values)
            out += quote(name) + QLatin1Char('=') + formatValue(value) + QLatin1Char('\n');
    });
    return out.toUtf8();
}

RegistryTree parseTree(const QByteArray& data)
{
    RegistryTree tree;
    QString text = QString::fromUtf8(data);
    // Drops a leading byte order mark.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    std::optional<QString> current;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // Dropping a trailing CR lets a file with CRLF endings read the same as one with LF
        // endings.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() >= 2) {
            const QString path = line.mid(1, line.size() - 2).toString();
            // When createKey rejects the path, current is cleared, so the value lines below it are
            // skipped until the next usable key line.
            current = tree.createKey(path) ? std::optional(path) : std::nullopt;
            continue;
        }
        if (!current || !line.startsWith(QLatin1Char('"')))
            continue;
        qsizetype pos = 0;
        const auto name = unquote(line, pos);
        // The name must be followed directly by '='. In a line like "half="2" the name ends at the
        // second quote, so the line is skipped.
        if (!name || pos >= line.size() || line[pos] != QLatin1Char('='))
            continue;
        // A value that parseValue rejects is skipped, and the other values of the key still load.
        if (const auto value = parseValue(line.mid(pos + 1)))
            tree.writeValue(*current, *name, *value);
    }
    return tree;
}

} // namespace registry
