// A small reader and appender of INI-format text files (UTF-8): "[section]" lines followed by
// "key=value" lines. Used for the error explanations ("Errormsg.txt") and the error log
// ("Error.log"). Section and key names compare without regard to letter case; everything in
// the file other than the written key is kept as it stands.
#pragma once
#include <QString>

namespace registry {

class IniFile {
public:
    explicit IniFile(QString path);

    QString path() const { return m_path; }

    // The value of `key` in `section`, without the blanks around it and without one pair of
    // enclosing quotes, cut to `maxLength` characters. `defaultValue` when the file, the
    // section or the key is missing.
    QString read(const QString& section, const QString& key, const QString& defaultValue = QString(),
                 int maxLength = 4000) const;

    // True when the file holds the section.
    bool hasSection(const QString& section) const;

    // Writes key=value into the section, creating the file and the section when needed; an
    // existing key of that section is replaced in place. Line breaks in the value become
    // blanks so that the entry stays on one line. False when the file could not be written.
    bool write(const QString& section, const QString& key, const QString& value);

private:
    QString m_path;
};

} // namespace registry
