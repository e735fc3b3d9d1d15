/*
 * Builds report texts as strings without a line end, so the caller chooses the stream and ends
 * each line.
 */
#include "report.h"

#include "fieldtexts.h"
#include "textsafety.h"

namespace tarvoss::cli {

std::string RecordHeading(int index, const WeaponRecord& record) {
  return "record " + std::to_string(index) + ' ' + Quoted(NameText(record));
}

// Needs both whole records; ReportEdit makes `after` by storing its changes in a copy.
std::string ChangeLine(Field field, const WeaponRecord& before, const WeaponRecord& after) {
  std::string line = "  ";
  line += InfoOf(field).name;
  line += ": ";
  line += Printable(ReadableText(before, field));
  line += " -> ";
  line += Printable(ReadableText(after, field));
  return line;
}

}  // namespace tarvoss::cli
