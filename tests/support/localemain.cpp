// The main of the GoogleTest programs that read or show numbers. On Linux
// the C library's locale comes from the environment, as the editor's
// application object takes it there, so that a number converted by the
// locale's rules fails a test when CTest runs the program under a
// decimal-comma locale (tests/CMakeLists.txt, TARVOSS_NUMBER_LOCALES). On
// Windows it stays "C", as the editor's does. EXPECTED_DECIMAL_MARK is the
// mark that locale has: were it missing from the system, "C" would stay in
// force and the run would prove nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
#ifndef _WIN32
  std::setlocale(LC_ALL, "");
#endif
  if (const char* expected = std::getenv("EXPECTED_DECIMAL_MARK")) {
    const char* mark = std::localeconv()->decimal_point;
    if (std::strcmp(mark, expected) != 0) {
      std::fprintf(stderr,
                   "The C library's decimal mark is '%s', not '%s': is the locale of LC_NUMERIC "
                   "(%s) missing? scripts/setup.sh makes it.\n",
                   mark, expected, std::getenv("LC_NUMERIC") ? std::getenv("LC_NUMERIC") : "");
      return 1;
    }
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
