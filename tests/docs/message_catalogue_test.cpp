// Keeps the user guide's catalogue of the editor's texts true: every string
// the editor's sources hold for people to read (its questions, messages,
// captions, tooltips, the texts of its forms) must appear in docs/editor.md,
// word for word, with an example wherever the code puts in a value (%1, %2).
// A message changed in the code but not in the guide, or a new one nobody
// documented, fails here.
//
// The sources read are every file of ui/, the editor's command line
// (app/startup.cpp) and the files of itemfile/ whose texts the window shows
// (the load and save phrases, the refusals of a value, the adjustments' and
// the figures'). A message that is built from pieces is checked piece by
// piece. A counted text ("%n value(s)") shows as its English forms ("1 value",
// "%n values"), which the English catalogue,
// translations/tarvoss-weapon-editor_en.ts, holds: each is checked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The strings of the sources that people never see: font families, object
// names the tests find the message boxes by, patterns, the clipboard's type
// name, a temporary file's suffix and Qt's title marker.
const std::set<std::string> NotShown = {
    // Qt's names, for the screen reader's interfaces and the table's menu.
    "textChanged(const QString&)",
    "returnPressed()",
    "QLineEdit",
    "QComboBox",
    "SortMenu",
    "SortAscending",
    "SortDescending",
    "AdjustForm",
    "CompareDialog",
    "MergeBaseDialog",
    "MergeModDialog",
    "PatchDialog",
    "ExportPatchDialog",
    "TakeAction",
    "KeepAction",
    "setFocus",
    "MS Sans Serif",
    "Arial",
    "Liberation Sans",
    "typingLimit",
    "-?[0-9]*([.,][0-9]*)?([eE][-+]?[0-9]*)?",
    "HH:mm",
    "-?[0-9]*([.][0-9]*)?",
    "0123456789",
    // Adjust Values passes over the text and type fields, so the window
    // never meets this refusal of one.
    "%1 is not a number to adjust",
    "OpenDialog",
    "ExportDialog",
    "TBalanceChartView",  // the chart's class, for its screen reader's interface
    "PNG",                // an image format's name
    "CodePage%1Menu",
    "StandardError",
    "PlainMessage",
    "Confirmation",
    "SaveChanges",
    "[*]",
    "[*][*]",
    "text/csv",
    ".tmp",
    // The settings file's keys and values.
    "mainWindow",
    "allWeapons",
    "allWeapons/",
    "/geometry",
    "sortColumn",
    "sortOrder",
    "columnWidths",
    "allWeapons/showBaseline",
    "true",
    "recentFiles",
    "lastFolder",
    // The contexts texts are translated in, and the translations' names.
    "Messages",
    "ItemFile",
    "CodePage",
    "FileDialogs",
    "TAdjustForm",
    "TypingLimit",
    "EditorMenus",
    "Language",
    "language",
    "Tarvoss",
    "tarvoss-weapon-editor",
    "tarvoss-weapon-editor_",
    "tarvoss-weapon-editor_en",
    // The notes that tell the translators one counted text from another.
    "of: 3 values of 2 weapons",
    "on: 3 values pending on 2 weapons",
    "in: 3 values in 2 weapons",
    "%1: a weapon's name",
    "%1: 2 weapons",
    "qtbase_",
    ":/translations",
    "LanguageMenu",
    "LanguageSystemMenu",
    "Language_%1_Menu",
    "en",
    "cs",
    "pl",
    "ru",
    "de",
};

// A string of a source file, adjacent literals joined as the compiler joins
// them, escapes read.
struct SourceText {
  std::string file;
  int line = 0;
  std::string text;
};

// The string literals of C++ source, outside comments and preprocessor
// lines (an #include's file name is no text).
std::vector<SourceText> StringLiterals(std::string_view source, const std::string& file) {
  std::vector<SourceText> found;
  int line = 1;
  bool joinable = false;  // only blanks and comments since the last literal
  bool lineStart = true;
  std::size_t i = 0;
  const auto skipLine = [&] {
    const std::size_t end = source.find('\n', i);
    i = end == std::string_view::npos ? source.size() : end;
  };
  const auto skipTo = [&](std::string_view end) {
    const std::size_t at = source.find(end, i);
    const std::size_t stop = at == std::string_view::npos ? source.size() : at + end.size();
    line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(i),
                                        source.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
    i = stop;
  };
  while (i < source.size()) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      ++i;
      lineStart = true;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (lineStart && c == '#') {
      skipLine();
      continue;
    }
    lineStart = false;
    if (source.substr(i, 2) == "//") {
      skipLine();
      continue;
    }
    if (source.substr(i, 2) == "/*") {
      skipTo("*/");
      continue;
    }
    if (c == '\'') {
      // A digit separator (1'000), or a character literal, which may be a
      // quote.
      const bool separator = i > 0 && std::isalnum(static_cast<unsigned char>(source[i - 1]));
      i += separator ? 1u : source.substr(i, 2) == "'\\" ? 4u : 3u;
      joinable = false;
      continue;
    }
    if (c == '"') {
      std::string text;
      const int startLine = line;
      if (i > 0 && source[i - 1] == 'R') {
        const std::size_t open = source.find('(', i);
        const std::string close = ")" + std::string(source.substr(i + 1, open - i - 1)) + "\"";
        const std::size_t end = source.find(close, open);
        text = source.substr(open + 1, end - open - 1);
        i = open + 1;
        skipTo(close);
      } else {
        for (++i; i < source.size() && source[i] != '"'; ++i) {
          if (source[i] != '\\') {
            text += source[i];
            continue;
          }
          ++i;
          text += source[i] == 'n' || source[i] == 't' ? ' ' : source[i];
        }
        ++i;
      }
      if (joinable) {
        found.back().text += text;
      } else {
        found.push_back({file, startLine, text});
      }
      joinable = true;
      continue;
    }
    joinable = false;
    ++i;
  }
  return found;
}

std::string Unescaped(std::string text) {
  static const std::vector<std::pair<std::string, std::string>> Entities = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : Entities) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + character.size())) {
      text.replace(at, entity.size(), character);
    }
  }
  return text;
}

// The strings of a Qt Designer form that show on screen. What a screen
// reader says (accessibleName, accessibleDescription) is not among them.
std::vector<SourceText> FormStrings(const std::string& form, const std::string& file) {
  static const std::regex Property(
      R"re(<property name="(\w+)"[^>]*>\s*<string[^>]*>([^<]*)</string>)re");
  std::vector<SourceText> found;
  for (auto match = std::sregex_iterator(form.begin(), form.end(), Property);
       match != std::sregex_iterator(); ++match) {
    const std::string name = (*match)[1];
    if (name.rfind("accessible", 0) == 0) continue;
    const auto line = 1 + std::count(form.begin(), form.begin() + match->position(), '\n');
    found.push_back({file, static_cast<int>(line), Unescaped((*match)[2])});
  }
  return found;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Markdown as read: the lines of a paragraph joined by single spaces, runs
// of blanks as one, a paragraph a line.
std::string Paragraphs(std::string_view markdown) {
  std::string joined;
  std::istringstream lines{std::string(markdown)};
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
      if (!joined.empty() && joined.back() != '\n') joined += '\n';
      continue;
    }
    if (!joined.empty() && joined.back() != '\n') joined += ' ';
    joined += line.substr(first);
  }
  std::string text;
  for (const char c : joined) {
    if ((c == ' ' || c == '\t' || c == '\r') && !text.empty() && text.back() == ' ') continue;
    text += c == '\t' || c == '\r' ? ' ' : c;
  }
  return text;
}

// Whether `paragraphs` holds `text` as it shows: its access-key marks gone
// ("&Save" shows as "Save"), each %1 to %9 and %n standing for some text and Qt's
// "[*]" title marker for a "*" or nothing, all within one paragraph.
bool Mentions(const std::string& paragraphs, const std::string& text) {
  std::string shown;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '&' && k + 1 < text.size() && text[k + 1] != ' ') ++k;
    const char c = text[k];
    if ((c == ' ' || c == '\t') && (shown.empty() || shown.back() == ' ')) continue;
    shown += c == '\t' ? ' ' : c;
  }
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();

  // Fixed pieces, each with the least number of characters that stands
  // before it in place of the values.
  struct Piece {
    std::size_t gapBefore = 0;
    std::string text;
  };
  std::vector<Piece> pieces(1);
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const bool value = shown[k] == '%' && k + 1 < shown.size() &&
                       ((shown[k + 1] >= '1' && shown[k + 1] <= '9') || shown[k + 1] == 'n');
    const bool marker = shown.compare(k, 3, "[*]") == 0;
    if (!value && !marker) {
      pieces.back().text += shown[k];
      continue;
    }
    if (!pieces.back().text.empty()) pieces.push_back({});
    pieces.back().gapBefore += value ? 1 : 0;
    k += value ? 1 : 2;
  }
  const std::size_t gapAfter = pieces.back().text.empty() ? pieces.back().gapBefore : 0;
  if (pieces.back().text.empty()) pieces.pop_back();
  if (pieces.empty()) return true;

  // The earliest place of each piece after the one before is the best:
  // whatever a later one allows, an earlier one allows too.
  const auto sameParagraph = [&](std::size_t from, std::size_t to) {
    return paragraphs.find('\n', from) >= to;
  };
  for (std::size_t start = paragraphs.find(pieces[0].text); start != std::string::npos;
       start = paragraphs.find(pieces[0].text, start + 1)) {
    if (start < pieces[0].gapBefore || !sameParagraph(start - pieces[0].gapBefore, start)) {
      continue;
    }
    std::size_t end = start + pieces[0].text.size();
    bool found = true;
    for (std::size_t p = 1; p < pieces.size() && found; ++p) {
      const std::size_t at = paragraphs.find(pieces[p].text, end + pieces[p].gapBefore);
      found = at != std::string::npos && sameParagraph(end, at);
      if (found) end = at + pieces[p].text.size();
    }
    if (found && end + gapAfter <= paragraphs.size() && sameParagraph(end, end + gapAfter)) {
      return true;
    }
  }
  return false;
}

// The English forms of each counted text of the English catalogue, by its
// source: "%n weapon(s)" gives "1 weapon" and "%n weapons" (of every
// context that has it).
std::map<std::string, std::vector<std::string>> EnglishForms() {
  static const std::regex Message(R"re(<message numerus="yes">([\s\S]*?)</message>)re");
  static const std::regex Source(R"re(<source>([^<]*)</source>)re");
  static const std::regex Form(R"re(<numerusform>([^<]*)</numerusform>)re");
  const std::string ts =
      ReadFile(fs::path(TARVOSS_SOURCE_DIR) / "translations" / "tarvoss-weapon-editor_en.ts");
  std::map<std::string, std::vector<std::string>> forms;
  for (auto m = std::sregex_iterator(ts.begin(), ts.end(), Message); m != std::sregex_iterator();
       ++m) {
    const std::string body = (*m)[1];
    std::smatch source;
    if (!std::regex_search(body, source, Source)) continue;
    auto& each = forms[Unescaped(source[1])];
    for (auto f = std::sregex_iterator(body.begin(), body.end(), Form); f != std::sregex_iterator();
         ++f) {
      each.push_back(Unescaped((*f)[1]));
    }
  }
  return forms;
}

// Every string of the sources named at the top.
std::vector<SourceText> EditorTexts() {
  const fs::path root = TARVOSS_SOURCE_DIR;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(root / "ui")) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".cpp" || extension == ".h" || extension == ".ui") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  for (const char* file :
       {"app/startup.cpp", "itemfile/loader.cpp", "itemfile/recordsave.cpp",
        "itemfile/valuetext.cpp", "itemfile/fieldedit.cpp", "itemfile/figures.cpp"}) {
    files.push_back(root / file);
  }
  std::vector<SourceText> texts;
  for (const fs::path& file : files) {
    const std::string source = ReadFile(file);
    const std::string name = fs::relative(file, root).generic_string();
    EXPECT_FALSE(source.empty()) << name << " is missing or empty";
    const auto found =
        file.extension() == ".ui" ? FormStrings(source, name) : StringLiterals(source, name);
    texts.insert(texts.end(), found.begin(), found.end());
  }
  return texts;
}

TEST(MessageCatalogue, EveryTextTheEditorShowsIsInTheUserGuide) {
  const fs::path guide = fs::path(TARVOSS_SOURCE_DIR) / "docs" / "editor.md";
  const std::string paragraphs = Paragraphs(ReadFile(guide));
  ASSERT_FALSE(paragraphs.empty()) << guide;
  const std::vector<SourceText> texts = EditorTexts();
  // The messages of an unsaved change, of the backup and of a failed load
  // are read, so the sources were found and read as C++.
  for (const std::string_view known :
       {"Save the changes to %1 in %2?", "Backup %1 to %2?", "unable to open file for reading "}) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&](const SourceText& t) { return t.text == known; }))
        << "\"" << known << "\" not found in the sources";
  }
  const auto english = EnglishForms();
  for (const SourceText& t : texts) {
    if (NotShown.count(t.text) > 0) continue;
    if (t.text.find("%n") != std::string::npos) {
      const auto forms = english.find(t.text);
      if (forms == english.end() || forms->second.empty()) {
        ADD_FAILURE() << t.file << ":" << t.line << ": \"" << t.text
                      << "\" has no English forms in translations/tarvoss-weapon-editor_en.ts: "
                      << "run `make translations` and write them";
        continue;
      }
      for (const std::string& form : forms->second) {
        EXPECT_TRUE(!form.empty() && Mentions(paragraphs, form))
            << t.file << ":" << t.line << ": \"" << form << "\", the English form of \"" << t.text
            << "\", is not in docs/editor.md. Write it there as the editor shows it.";
      }
      continue;
    }
    EXPECT_TRUE(Mentions(paragraphs, t.text))
        << t.file << ":" << t.line << ": \"" << t.text << "\" is not in docs/editor.md. "
        << "Write it there as the editor shows it (a realistic example for each %1, %2), or, "
        << "if people never see it, add it to NotShown in this test.";
  }
}

TEST(MessageCatalogue, EveryStringCalledNotShownIsStillInTheSources) {
  std::set<std::string> unused = NotShown;
  for (const SourceText& t : EditorTexts()) unused.erase(t.text);
  for (const std::string& text : unused) {
    ADD_FAILURE() << "\"" << text << "\" is no longer in the sources: take it out of NotShown";
  }
}

TEST(MessageCatalogue, ReadsTheStringsOfCppAsTheCompilerDoes) {
  const std::string source = R"src(#include "ui_form.h"
// "in a comment"
const char quote = '"';
const char escaped = '\'';
auto a = QStringLiteral("%1 already exists and differs from %2; "
                        /* "no" */ "Yes replaces it.");
auto b = tr("Say \"hi\"\n") + QStringLiteral(" the rest");
auto c = R"x(raw "text")x";
)src";
  const std::vector<SourceText> found = StringLiterals(source, "form.cpp");
  std::vector<std::pair<int, std::string>> seen;
  for (const SourceText& t : found) seen.emplace_back(t.line, t.text);
  const std::vector<std::pair<int, std::string>> expected = {
      {5, "%1 already exists and differs from %2; Yes replaces it."},
      {7, "Say \"hi\" "},
      {7, " the rest"},
      {8, "raw \"text\""},
  };
  EXPECT_EQ(seen, expected);

  const std::string form = R"ui(<widget>
  <property name="toolTip"><string>Range &amp; reach</string></property>
  <property name="accessibleName"><string>Weapon</string></property>
  <property name="title"><string notr="true"></string></property>
</widget>)ui";
  std::vector<std::pair<int, std::string>> strings;
  for (const SourceText& t : FormStrings(form, "form.ui")) strings.emplace_back(t.line, t.text);
  EXPECT_EQ(strings, (std::vector<std::pair<int, std::string>>{{2, "Range & reach"}, {4, ""}}));
}

TEST(MessageCatalogue, FindsAMessageWithItsValuesAsAnExample) {
  const std::string doc = Paragraphs(
      "Picking another weapon asks\n"
      "\"Save the changes to Pocket Revolver in\n"
      "   demo.def?\" with Save, Discard and Cancel.\n"
      "\n"
      "The title reads demo.def* - Tarvoss Weapon Value Editor.\n"
      "Yes replaces the backup\n\nthat is older.\n");
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {
      {"Save the changes to %1 in %2?", true},  // wrapped over lines
      {"&Save", true},
      {"%1 in %2?", true},
      {"%1[*] - %2", true},
      {"Save the change to %1 in %2?", false},
      {"Save the changes to %1 in %2!", false},
      {"Save the changes to %1 in %2 now?", false},
      {"replaces the %1 is older", false},  // a blank line ends a paragraph
      {"Yes replaces the backup %1", false},
      {"The title reads %1", true},
      {"Discard and Cancel. %1", false},
      {"Save the changes to %n in %1?", true},  // a count's place as any value's
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mentions(doc, c.text), c.found) << c.text;
  }
}

}  // namespace
