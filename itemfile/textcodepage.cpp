/*
 * Keeps one optional code page for the whole program, set by SetTextCodePage or opened on the
 * first call of TextCodePage.
 */
#include "itemfile/textcodepage.h"

#include <optional>

namespace tarvoss {

namespace {

std::optional<os::CodePage>& InForce() {
  static std::optional<os::CodePage> codePage;
  return codePage;
}

}  // namespace

const os::CodePage& TextCodePage() {
  auto& codePage = InForce();
  // Each attempt runs only while the slot is empty, so a page already chosen is kept.
  if (!codePage) codePage = os::CodePage::Open(os::SystemCodePage());
  if (!codePage) codePage = os::CodePage::Open(os::WesternCodePage);
  if (!codePage) throw std::runtime_error("this system cannot convert texts of Windows-1252");
  return *codePage;
}

unsigned TextCodePageNumber() {
  const auto& codePage = InForce();
  return codePage ? codePage->Number() : os::SystemCodePage();
}

void SetTextCodePage(const os::CodePage& codePage) { InForce() = codePage; }

}  // namespace tarvoss
