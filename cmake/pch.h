// Headers nearly every file includes; precompiled once per target to keep the build fast.
#pragma once
#ifdef __cplusplus
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#endif
