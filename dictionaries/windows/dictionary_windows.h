// The dictionary windows as the rest of the program opens them: by window name, through
// the window factory (the main window's menu "&Słownik" and SlownikShow of the editors).
#pragma once

namespace zz {

// Registers the maker of every dictionary window built here ("sloSWJED", "sloSWGKO",
// "sloSWKSP", "sloSWDNI", "sloSWKOM", "sloSWVAT", "sloSWFPL", "sloDBOKO", "sloSWGPR",
// "sloSWWKS", "sloSWSDM") and of the VAT-rate change wizard "kreVAT". Call once at start-up, before
// the main window decides which of its commands are available.
void registerDictionaryWindows();

} // namespace zz
