// The process-wide mail source of the print dialog.
#include "reports/engine/report_mail_source.h"

namespace zz {

namespace {
struct MailSource {
    QString table;
    qint32 key = 0;
};
MailSource& source()
{
    static MailSource s;
    return s;
}
} // namespace

void RapEmailSourceSet(const QString& table, qint32 key)
{
    source() = {table, key};
}

void RapEmailSourceClear()
{
    source() = {};
}

QString RapMailTabela()
{
    return source().table;
}

qint32 RapMailKlucz()
{
    return source().key;
}

} // namespace zz
