#pragma once

#include <stdexcept>

#include "itemfile/textcodepage.h"

namespace tarvoss::testing {

// Puts a code page in force for a test's life, then the one before again.
class CodePageInForce {
 public:
  explicit CodePageInForce(unsigned number) : before_(TextCodePage()) {
    const auto codePage = os::CodePage::Open(number);
    if (!codePage) throw std::runtime_error("no code page " + std::to_string(number));
    SetTextCodePage(*codePage);
  }
  ~CodePageInForce() { SetTextCodePage(before_); }
  CodePageInForce(const CodePageInForce&) = delete;
  CodePageInForce& operator=(const CodePageInForce&) = delete;

 private:
  os::CodePage before_;
};

}  // namespace tarvoss::testing
