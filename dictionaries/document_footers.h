// The document footers (table swsdm): formatted texts, stored as RTF under a name, that a
// warehouse document may print at its foot. Here is the description of the window sloSWSDM.
#pragma once
#include "dictionaries/dictionary_definition.h"

namespace zz {

// The description of sloSWSDM: an assigned key Indsdm, the name and the text (a RichText
// field: the RTF as stored, written in the text-template editor).
const DictionaryDefinition& documentFootersDictionary();

} // namespace zz
