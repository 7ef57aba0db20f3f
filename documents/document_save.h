// Saving a warehouse document: the checks in their fixed order, then one transaction that
// writes the header, the lines and their stock movements (and the MP of an MR under the
// automatic option), then the refreshes of the open lists and the print. Works on the model
// alone, in the current database (BaseDb, BaseWs) and the current register.
#pragma once
#include <QString>

#include "documents/document_model.h"

namespace documents {

// The editor's captions, which name the save in its error reports.
inline const QString CaptionNowy = QStringLiteral("Dokument magazynowy [Nowy]");
inline const QString CaptionPoprawa = QStringLiteral("Dokument magazynowy [Poprawa]");

// Refusals of the save that are its own (the engine's come from the engine).
QString innyRejestrKomunikat();
QString dokumentIstniejeKomunikat(const QString& kind, const QString& number);
QString pozostalosciKomunikat(const QString& kind, const QString& number);
QString zmianaRodzajuKomunikat();
QString zmianaTowaruKomunikat(int position);
QString numerZKropkaKomunikat();
QString brakNumeruKomunikat();
QString brakDokumentuKomunikat(const QString& kind, const QString& number);
QString autoMPBrakKomunikat(const QString& mrNumber, const QString& registerName);
QString autoMPRozchodowanyKomunikat(const QString& mpNumber, const QString& productName);
QString autoMPZamknietyKomunikat(const QString& mpNumber, const QString& registerName);
QString autoMPNumerKomunikat(const QString& registerName);
QString autoMPIstniejeKomunikat(const QString& mpNumber, const QString& registerName, const QString& mrNumber);

// Saves `doc` (ZapiszDokument). True when the transaction committed: the open lists were
// refreshed, the print asked for when `doc.drukuj` is set (report printer, group "DOKMG",
// parameters register, kind, number, footer and the document's net value) and `doc` reset to
// a new document of the same register, kind and date. False when a check, a question, the
// engine or an error stopped it: nothing was written, every message was shown after the
// roll-back, and `doc` keeps its contents (a number proposed again at the save stays).
//
// A new document numbered by the register (automatic, not editable numbering) takes its
// number inside the transaction: the number proposed before is used unless another copy has
// stored a document under it meanwhile, and then the next one is proposed there; `doc.number`
// holds the number taken. The MP of an MR takes its number the same way. Without numbering
// settings the typed number stands after MagNumerOstatni's warning.
//
// Refused besides the editor's own checks: a user who may only read the register; a model
// made in another register or database than the current one; a correction that changes the
// kind or a loaded receipt line's product; a new document whose key, lines or lots exist (for
// a register's number: also after it was proposed again); an MR whose MP cannot be numbered,
// falls into a closed month of the receiving register, exists already for a new MR, or for a
// correction is issued from or closed. A corrected MR whose MP is not found (znajdzAutoMP) is
// saved as with the option off, and after the commit the user is told that no MP changed.
//
// A corrected receipt handles its stored lines first, by position (kept, changed, cleared;
// a stored line missing from `doc.lines` is cleared), then the lines new to it in their order,
// so lines copied over the stored ones save as clearing those and adding the copies by hand.
// A lot of the receipt that holds nothing after it (a line lowered to what was issued from it,
// a cleared line's lot that no line took the position of) goes.
bool ZapiszDokument(DokumentMagazynowy& doc);

} // namespace documents
