// The process-wide template paper codes and descriptions.
#include "reports/engine/report_templates.h"

namespace zz {

// One list per process, built on the first call and shared by every caller until the process ends.
QStringList& RapPapier()
{
    static QStringList list;
    return list;
}

QStringList& RapOpis()
{
    static QStringList list;
    return list;
}

void RapSzablonStore(int index, const QString& paper, const QString& description)
{
    // A negative index stores nothing.
    if (index < 0)
        return;
    // Each list is padded with empty strings on its own, so storing at 3 into empty lists leaves
    // entries 0 to 2 empty and both lists at least four long.
    while (RapPapier().size() <= index)
        RapPapier().append(QString());
    while (RapOpis().size() <= index)
        RapOpis().append(QString());
    RapPapier()[index] = paper;
    RapOpis()[index] = description;
}

void RapSzablonArraysClear()
{
    RapPapier().clear();
    RapOpis().clear();
}

} // namespace zz
