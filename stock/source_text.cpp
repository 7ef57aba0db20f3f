// Splitting and building source texts.
#include "stock/source_text.h"

#include <QStringList>

namespace stock {

namespace {

// A whole number written in decimal digits, with an optional sign and blanks around.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString ZrodloCzesc(const QString& sourceText, int part)
{
    if (part < 1 || part > 4 || !sourceText.contains(SourceSeparator))
        return QString();
    // Part 4 keeps any further separators: it is everything after the third.
    const QStringList parts = sourceText.split(SourceSeparator);
    if (part == 4)
        return parts.size() < 4 ? QString() : parts.mid(3).join(SourceSeparator);
    return part <= parts.size() ? parts.at(part - 1) : QString();
}

std::optional<LotKey> parseSourceText(const QString& text)
{
    const QStringList parts = text.split(SourceSeparator);
    if (parts.size() != 4)
        return std::nullopt;
    const std::optional<int> registerId = wholeNumber(parts.at(0));
    const std::optional<int> position = wholeNumber(parts.at(3));
    // A lot always has a kind and a number: an empty one would key a lot nobody can find.
    if (!registerId || !position || parts.at(1).trimmed().isEmpty() || parts.at(2).trimmed().isEmpty())
        return std::nullopt;
    return LotKey{*registerId, parts.at(1), parts.at(2), *position};
}

QString sourceText(const LotKey& lot)
{
    return QString::number(lot.registerId) + SourceSeparator + lot.kind + SourceSeparator + lot.number
           + SourceSeparator + QString::number(lot.position);
}

} // namespace stock
