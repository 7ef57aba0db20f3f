// The dictionaries whose windows are the template and nothing more: units (sloSWJED),
// contractor groups (sloSWGKO), classification names (sloSWKSP), payment terms (sloSWDNI),
// departments (sloSWKOM), VAT rates (sloSWVAT) and payment forms (sloSWFPL).
#pragma once
#include <vector>
#include <QString>

#include "dictionaries/dictionary_definition.h"

namespace zz {

// The seven descriptions, in the order above.
const std::vector<DictionaryDefinition>& simpleDictionaries();

// The description of window `window` ("sloSWJED"); nullptr for a window not among them.
const DictionaryDefinition* simpleDictionary(const QString& window);

} // namespace zz
