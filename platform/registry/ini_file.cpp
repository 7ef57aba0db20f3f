// INI-format reader and appender; see ini_file.h.
#include "platform/registry/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace registry {
namespace {

// Reads the whole file as UTF-8 and drops any byte-order mark and "\r" line endings. A missing or
// unreadable file gives no lines; exists reports only whether the file is there.
QStringList readLines(const QString& path, bool* exists = nullptr)
{
    QFile file(path);
    if (exists)
        *exists = file.exists();
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // For example, "a=1\n" splits into "a=1" and "". Dropping the empty last piece keeps write
    // from adding a blank line on every rewrite.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section's name when the line is a section header.
std::optional<QString> sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    // For example, "  [ Log ]  " gives "Log", and "[]" gives the empty name.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The key of a key=value line (comments and lines without "=" have none).
std::optional<QString> keyOf(const QString& line)
{
    const QString t = line.trimmed();
    // Lines starting with ";" or "#" after trimming are comments, even when they contain "=".
    if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
        return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    // For example, " Path = x " gives the key "Path".
    return t.left(eq).trimmed();
}

QString oneLine(QString s)
{
    // "\r\n" is replaced first so that it becomes one space, not two. No key or value can break
    // onto a new line, where it would be read as a new key or section.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

// Rereads the file on every call. It returns the first matching key in any block whose header
// matches, comparing names without case; a key above every header is never found.
QString IniFile::read(const QString& section, const QString& key, const QString& defaultValue, int maxLength) const
{
    bool inSection = false;
    for (const QString& line : readLines(m_path)) {
        if (const auto s = sectionOf(line)) {
            inSection = sameName(*s, section);
            continue;
        }
        const auto k = inSection ? keyOf(line) : std::nullopt;
        if (!k || !sameName(*k, key))
            continue;
        // The value is everything after the first "=", trimmed, and one pair of enclosing double
        // quotes is removed: ' "a b" ' gives 'a b'.
        QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value.left(maxLength);
    }
    return defaultValue;
}

bool IniFile::hasSection(const QString& section) const
{
    for (const QString& line : readLines(m_path))
        if (const auto s = sectionOf(line); s && sameName(*s, section))
            return true;
    return false;
}

bool IniFile::write(const QString& section, const QString& key, const QString& value)
{
    const QFileInfo info(m_path);
    // The folder is created first because the lock file lives beside the INI file.
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // Several running copies may log at the same time.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    // Waits up to 10 seconds for other writers; on timeout nothing is written and false is
    // returned.
    if (!lock.tryLock(10000))
        return false;

    const QString entry = oneLine(key) + QLatin1Char('=') + oneLine(value);
    QStringList lines = readLines(m_path);
    // sectionLine is the first matching header, lastOfSection the last non-blank line of any
    // matching block, and keyLine the first matching key in those blocks.
    qsizetype sectionLine = -1, lastOfSection = -1, keyLine = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto s = sectionOf(lines[i])) {
            inSection = sameName(*s, section);
            if (inSection && sectionLine < 0) {
                sectionLine = i;
                lastOfSection = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        // Blank lines are not counted, so for "[A]\nx=1\n\n[B]" a new key goes right after "x=1",
        // before the blank line.
        if (!lines[i].trimmed().isEmpty())
            lastOfSection = i;
        if (const auto k = keyOf(lines[i]); k && keyLine < 0 && sameName(*k, key))
            keyLine = i;
    }
    if (keyLine >= 0) {
        // The key keeps the spelling it was first written with.
        lines[keyLine] = *keyOf(lines[keyLine]) + QLatin1Char('=') + oneLine(value);
    } else if (sectionLine >= 0) {
        lines.insert(lastOfSection + 1, entry);
    } else {
        // A missing section is added at the end of the file, together with its entry.
        lines.append(QLatin1Char('[') + oneLine(section) + QLatin1Char(']'));
        lines.append(entry);
    }

    // QSaveFile replaces the old file only on commit, so a failed write leaves it whole. The
    // result is UTF-8 without a byte-order mark, with "\n" line endings and a final newline.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return file.commit();
}

} // namespace registry
