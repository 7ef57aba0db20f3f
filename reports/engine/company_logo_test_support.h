// Tests of the report style and of the style window need a company with a logo: one small
// red picture stored as the firm's only record.
#pragma once
#include <QBuffer>
#include <QImage>

#include "app/database/base_connection.h"
#include "platform/dao/database.h"

namespace zz::testing {

// Replaces the records of dbfir by one firm "Firma" whose logo is a 40 x 20 red PNG.
inline void storeCompanyLogo()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    BaseDb().Execute(QStringLiteral("DELETE FROM dbfir"));
    BaseDb().Execute(QStringLiteral("INSERT INTO dbfir (Nazwa, Logo) VALUES ('Firma', ?)"), dao::dbFailOnError,
                     {vb::Variant(bytes)});
}

} // namespace zz::testing
