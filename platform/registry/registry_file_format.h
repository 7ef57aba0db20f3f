// The text form of the registry store's file: UTF-8, one "[key path]" line per key that
// holds values or has no subkeys (the keys above a listed key are implied), followed by its
// values as "name"="text",
// "name"=dword:0000000a or "name"=hex(3):01,ff. Names and texts are quoted with \\, \" and
// \xHH escapes, so any character survives; key paths are written as they stand (they hold
// no line breaks).
#pragma once
#include <QByteArray>

#include "platform/registry/registry_tree.h"

namespace registry {

QByteArray serializeTree(const RegistryTree& tree);
// Reads what serializeTree wrote; lines it does not understand are skipped, and the keys
// above every listed key are created.
RegistryTree parseTree(const QByteArray& data);

} // namespace registry
