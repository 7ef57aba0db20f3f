// Creation of the library's controls by class name ("ZanDaoUC." and the control's name),
// the way the program's windows place them. This is the one place that maps a class name
// to a class.
#pragma once
#include <memory>
#include <QString>
#include <QStringList>

class QWidget;

namespace zan {

class ZanControl;

// A new control of class `className` (compared without case), parented to `parent`;
// nullptr for a name the library does not have or a control not yet available.
std::unique_ptr<ZanControl> createControl(const QString& className, QWidget* parent = nullptr);

// The class names of the library, "ZanDaoUC.ZanNumber" ... "ZanDaoUC.ZanGrid".
QStringList controlClassNames();

} // namespace zan
