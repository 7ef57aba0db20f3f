// Test support of the document pickers: a receiver that stands for the document editor,
// records each pick and answers as the test says (True, False or an error).
#pragma once
#include <stdexcept>
#include <QStringList>
#include <QWidget>

#include "app/cardfile/kar_contract.h"
#include "platform/dao/recordset.h"

namespace documents::testing {

class PickReceiver : public QWidget {
    Q_OBJECT

public:
    enum class Answer { Yes, No, Throw };
    Answer answer = Answer::Yes;
    // One entry a pick: "opcja|Numer of the header|line positions joined by ','".
    QStringList picks;

    Q_INVOKABLE bool WpiszMGDOK(const dao::Recordset& dok, const dao::Recordset& poz, const QString& opcja)
    {
        return take(dok, poz, opcja);
    }
    Q_INVOKABLE bool WpiszFADOK(const dao::Recordset& dok, const dao::Recordset& poz, const QString& opcja)
    {
        return take(dok, poz, opcja);
    }
    Q_INVOKABLE bool WpiszZMDOK(const dao::Recordset& dok, const dao::Recordset& poz, const QString& opcja)
    {
        return take(dok, poz, opcja);
    }

private:
    bool take(const dao::Recordset& dok, const dao::Recordset& poz, const QString& opcja)
    {
        dao::Recordset lines = poz;
        QStringList positions;
        for (; !lines.Eof(); lines.MoveNext())
            positions << lines.value(QStringLiteral("Pozycja")).toString();
        picks << opcja + QLatin1Char('|') + dok.value(QStringLiteral("Numer")).toString() + QLatin1Char('|')
                     + positions.join(QLatin1Char(','));
        if (answer == Answer::Throw)
            throw std::runtime_error("receiver failed");
        return answer == Answer::Yes;
    }
};

} // namespace documents::testing
