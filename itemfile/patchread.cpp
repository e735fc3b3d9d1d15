// Reads a patch: the JSON that the tool's diff --format json prints. The text is parsed
// into a small tree that keeps each value's line (as TextPlaces counts
// it), so that whatever makes it no patch is refused by its line.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "itemfile/fieldtexts.h"
#include "itemfile/jsonnumber.h"
#include "itemfile/loader.h"
#include "itemfile/patch.h"
#include "itemfile/phrases.h"
#include "itemfile/report.h"
#include "itemfile/textplace.h"
#include "itemfile/textsafety.h"
#include "itemfile/valueinput.h"

namespace tarvoss {

namespace {

// One JSON value with its children. In an object, keys[i] belongs to items[i], so the two vectors
// must grow in step; an array leaves keys empty, and a null, too, has its word in text.
struct JsonNode {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  std::string text;  // a number as written ("-0" too), a string's UTF-8, "true" or "false"
  int line = 0;
  std::vector<std::string> keys;  // an object's, in order
  std::vector<JsonNode> items;    // an array's items, or an object's values
};

// Deeper than any patch (the positions of stale bytes are at depth 6), and
// shallow enough for the tree's recursive parts.
constexpr std::size_t DeepestPatch = 8;

// Counts the bytes the parser has read, so that each value is placed by
// the last byte read for it: its last character, or for a number the one
// past it, which the parser reads to find the number's end.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator() = default;
  CountingIterator(const char* at, std::size_t* read) : at_(at), read_(read) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    // The count lies outside the iterator, so the parser's copies all advance the same one.
    ++*read_;
    ++at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  // Compares the position alone, which is how the parser sees that it has reached the end.
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_ = nullptr;
  std::size_t* read_ = nullptr;
};

using Json = nlohmann::json;

// Takes the parser's events and builds the tree under root. A handler returns true to go on and
// false to stop the parse; stack_ holds the containers still open, innermost last, and decides
// where the next value goes.
class TreeBuilder : public nlohmann::json_sax<Json> {
 public:
  TreeBuilder(std::string_view text, const std::size_t& read) : places_(text), read_(read) {}

  JsonNode root;
  std::optional<int> failedLine;
  std::optional<Phrase> failure;  // why, when it was not the JSON's syntax

  bool null() override { return Leaf(JsonNode::Kind::Null, "null"); }
  bool boolean(bool value) override {
    return Leaf(JsonNode::Kind::Boolean, value ? "true" : "false");
  }
  // The parser sends an integer here when it has a minus sign, so a zero that arrives here was
  // written -0. Integers without a sign come through number_unsigned.
  bool number_integer(number_integer_t value) override { return Number(JsonIntegerText(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Number(std::to_string(value)); }
  // The parsed double is ignored and the text taken, so no digits are lost before the field's own
  // conversion.
  bool number_float(number_float_t, const string_t& text) override {
    return Number(JsonNumberText(text));
  }
  bool string(string_t& text) override { return Leaf(JsonNode::Kind::String, std::move(text)); }
  // JSON text has no binary values; this is here because the interface demands it.
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(JsonNode::Kind::Object); }
  bool key(string_t& name) override {
    // The value's own event comes next and appends to items, which keeps the key and its value at
    // the same position.
    stack_.back()->keys.push_back(std::move(name));
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(JsonNode::Kind::Array); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    // Sets the line but no failure, which ReadPatch then words as text that is not valid JSON.
    failedLine = Line();
    return false;
  }

 private:
  // The line of the last byte read.
  int Line() { return places_.At(read_ == 0 ? 0 : read_ - 1).line; }

  bool Number(std::string text) { return Leaf(JsonNode::Kind::Number, std::move(text)); }

  bool Leaf(JsonNode::Kind kind, std::string text) {
    // The line is taken now, while the parser has just finished this value; later the count has
    // moved on.
    Add({kind, std::move(text), Line(), {}, {}});
    return true;
  }

  bool Open(JsonNode::Kind kind) {
    // Tested before the new container is pushed: with a limit of 8, the eighth opens when seven
    // are open, and the ninth is refused. The limit bounds the recursion when the tree is copied
    // or destroyed.
    if (stack_.size() >= DeepestPatch) {
      failedLine = Line();
      failure = Phrase(TARVOSS_SHOWN("ItemFile", "nested deeper than any patch"), {});
      return false;
    }
    // The line is that of the opening bracket, as nothing inside has been read yet. A missing key
    // is later reported on this line.
    stack_.push_back(Add({kind, {}, Line(), {}, {}}));
    return true;
  }

  bool Close() {
    // Drops the pointer alone; the finished node stays in its parent's items.
    stack_.pop_back();
    return true;
  }

  // A node's parent grows only while it is the innermost open one, so the
  // pointers to the open nodes stay valid.
  JsonNode* Add(JsonNode node) {
    // The stack is empty for the top value, which is kept in the builder itself, so the pointer to
    // it holds as long as the builder stays where it is.
    if (stack_.empty()) {
      root = std::move(node);
      return &root;
    }
    std::vector<JsonNode>& items = stack_.back()->items;
    items.push_back(std::move(node));
    return &items.back();
  }

  TextPlaces places_;
  // A reference to ReadPatch's counter, which the iterators advance during the parse, so it is
  // current at each event.
  const std::size_t& read_;  // bytes the parser has read
  std::vector<JsonNode*> stack_;
};

// How a refusal names each kind, worded to stand after "is" and "not", as in "version is a text,
// not a number".
constexpr std::array<std::pair<JsonNode::Kind, std::string_view>, 6> KindNames{{
    {JsonNode::Kind::Null, TARVOSS_SHOWN("ItemFile", "null")},
    {JsonNode::Kind::Boolean, TARVOSS_SHOWN("ItemFile", "a boolean")},
    {JsonNode::Kind::Number, TARVOSS_SHOWN("ItemFile", "a number")},
    {JsonNode::Kind::String, TARVOSS_SHOWN("ItemFile", "a text")},
    {JsonNode::Kind::Array, TARVOSS_SHOWN("ItemFile", "an array")},
    {JsonNode::Kind::Object, TARVOSS_SHOWN("ItemFile", "an object")},
}};

// Words of a message, a marked text with no places.
Phrase Words(const char* marked) { return Phrase(marked, {}); }

Phrase KindName(JsonNode::Kind kind) {
  // Each name is a whole literal, so its data ends in a null.
  return Words(PhraseOf(KindNames, kind, TARVOSS_SHOWN("ItemFile", "a value")).data());
}

// A key of the JSON, or keys, as the patch writes them: never translated.
Phrase Key(std::string_view key) { return Phrase(std::string(key)); }

// `inner` within `outer`, as a refusal names the place: "record 4, Name".
Phrase Within(Phrase outer, Phrase inner) {
  return {TARVOSS_SHOWN("ItemFile", "%1, %2"), {std::move(outer), std::move(inner)}};
}

// Why a patch is refused, and the line it is on.
struct Refusal {
  // The line is kept apart from the words so that ReadPatch can put the file's name and the line
  // before them in one place.
  int line;
  Phrase what;
};

template <class T>
using Read = Result<T, Refusal>;

// Gives the first value under the key, or null if there is none. The pointer is into the tree and
// is good while the tree lives. Top looks up the version this way before repeated keys have been
// refused.
const JsonNode* Member(const JsonNode& object, std::string_view key) {
  for (std::size_t i = 0; i < object.keys.size(); ++i) {
    if (object.keys[i] == key) return &object.items[i];
  }
  return nullptr;
}

// `node` is of `kind`; `what` names it for the message.
std::optional<Refusal> Expect(const JsonNode& node, JsonNode::Kind kind, const Phrase& what) {
  if (node.kind == kind) return std::nullopt;
  return Refusal{
      node.line,
      {TARVOSS_SHOWN("ItemFile", "%1 is %2, not %3"), {what, KindName(node.kind), KindName(kind)}}};
}

// An object with the keys `required`, and perhaps `optional`, each once.
std::optional<Refusal> CheckKeys(const JsonNode& object, const Phrase& what,
                                 std::initializer_list<std::string_view> required,
                                 std::initializer_list<std::string_view> optional = {}) {
  // The kind is checked here as well, so after CheckKeys passes, a caller may dereference Member
  // for a required key without testing it.
  if (auto wrong = Expect(object, JsonNode::Kind::Object, what)) return wrong;
  for (std::size_t i = 0; i < object.keys.size(); ++i) {
    const std::string& key = object.keys[i];
    const auto known = [&key](std::initializer_list<std::string_view> keys) {
      return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    if (!known(required) && !known(optional)) {
      return Refusal{object.items[i].line,
                     {TARVOSS_SHOWN("ItemFile", "%1: unknown key %2"), {what, Quoted(key)}}};
    }
    // Searches the keys before position i, where finding none gives position i itself. With keys
    // a, b, a, the search at i = 2 stops at 0, so the third key is refused, on the line of its
    // value.
    if (std::find(object.keys.begin(), object.keys.begin() + static_cast<std::ptrdiff_t>(i), key) !=
        object.keys.begin() + static_cast<std::ptrdiff_t>(i)) {
      return Refusal{object.items[i].line,
                     {TARVOSS_SHOWN("ItemFile", "%1: key %2 twice"), {what, Quoted(key)}}};
    }
  }
  for (const std::string_view key : required) {
    if (Member(object, key) == nullptr) {
      // A missing key has no line of its own, so the object's line is given.
      return Refusal{object.line, {TARVOSS_SHOWN("ItemFile", "%1 has no %2"), {what, Quoted(key)}}};
    }
  }
  return std::nullopt;
}

// A whole number from 0 to `largest`, as JSON writes it.
Read<std::uint64_t> Count(const JsonNode& node, const Phrase& what, std::uint64_t largest) {
  if (auto wrong = Expect(node, JsonNode::Kind::Number, what)) return *wrong;
  std::uint64_t value = 0;
  const char* end = node.text.data() + node.text.size();
  const auto [stop, error] = std::from_chars(node.text.data(), end, value);
  // Parsing into an unsigned type takes no minus sign, and a value past 64 bits sets the error.
  // Stopping short of the end catches the rest: 1.5 stops at the point and is refused rather than
  // read as 1.
  if (error != std::errc{} || stop != end || value > largest) {
    return Refusal{node.line,
                   {TARVOSS_SHOWN("ItemFile", "%1 %2 is not a whole number from 0 to %3"),
                    {what, Echo(node.text), std::to_string(largest)}}};
  }
  return value;
}

Read<std::string> Text(const JsonNode& node, const Phrase& what) {
  if (auto wrong = Expect(node, JsonNode::Kind::String, what)) return *wrong;
  return node.text;
}

// One side of a value, converted as set converts what is typed, except that
// a code needs no table: the patch carries the code a file holds. `where`
// names the side ("record 4, Damage a") in the refusal.
Result<FieldValue, Phrase> ConvertSide(Field field, const JsonNode& node, const Phrase& where) {
  const auto refused = [&where](const char* marked, Phrase detail) -> Phrase {
    return {marked, {where, std::move(detail)}};
  };
  // The kind of JSON value that is allowed depends on the field: a text field needs a text, a
  // number suits the other fields, and a text is let through for them if the field has codes or is
  // a float.
  const FieldKind kind = InfoOf(field).kind;
  const bool text = node.kind == JsonNode::Kind::String;
  if (kind == FieldKind::Text) {
    if (!text)
      return refused(TARVOSS_SHOWN("ItemFile", "%1: is %2, not a text"), KindName(node.kind));
    // Text fields end here, so everything below deals with numbers, codes and captions.
    auto object = ConvertObjectText(node.text, Echo(node.text));
    if (!object) return refused(TARVOSS_SHOWN("ItemFile", "%1: %2"), object.error());
    return std::move(object).value();
  }
  const bool coded = !CodeTableOf(field).empty();
  // Floats that are no number are texts in JSON, and so are captions.
  if (node.kind != JsonNode::Kind::Number && !(text && (coded || kind == FieldKind::Float32))) {
    return refused(TARVOSS_SHOWN("ItemFile", "%1: is %2, not a number"), KindName(node.kind));
  }
  // A number for a coded field skips ConvertValue, so a code without a caption still comes
  // through. A caption is a text and goes on to ConvertValue.
  if (coded && !text) {
    const auto code = TextToWholeInt32(node.text);
    if (!code) {
      return refused(TARVOSS_SHOWN("ItemFile", "%1: %2 is not a code (a whole number of 32 bits)"),
                     Echo(node.text));
    }
    return FieldValue{code.value()};
  }
  // ConvertValue wants a record as well; a blank one is given, because at this point the patch has
  // met no file.
  auto value = ConvertValue(field, node.text, WeaponRecord{});
  if (!value) return refused(TARVOSS_SHOWN("ItemFile", "%1: %2"), value.error());
  // Quotes are for floats that JSON cannot write as numbers, so a quoted "1.5" is refused while a
  // bare 1.5 is taken. The kind must be tested before std::get, which throws if the value holds
  // another type.
  if (text && kind == FieldKind::Float32 &&
      IsFiniteBits(std::bit_cast<std::uint32_t>(std::get<float>(value.value())))) {
    return refused(
        TARVOSS_SHOWN("ItemFile", "%1: %2 is a text: a number is written without quotes"),
        Echo(node.text));
  }
  return std::move(value).value();
}

// Walks the finished tree and fills a Patch, stopping at the first refusal. A reader serves one
// patch, since lineOf_ remembers the record indices met so far and would take a second patch's
// records for repeats.
class PatchReader {
 public:
  Read<Patch> Top(const JsonNode& top) {
    if (top.kind != JsonNode::Kind::Object) {
      return Refusal{top.line, Words(TARVOSS_SHOWN("ItemFile",
                                                   "not a patch: a patch is the JSON object that "
                                                   "diff --format json prints"))};
    }
    // The version is judged before the other keys, so a patch of another form is refused for its
    // version and not for some key that this form does not know.
    const JsonNode* version = Member(top, "version");
    if (version == nullptr) {
      return Refusal{top.line, Words(TARVOSS_SHOWN("ItemFile",
                                                   "not a patch: no \"version\" (a patch is what "
                                                   "diff --format json prints)"))};
    }
    if (auto wrong = Expect(*version, JsonNode::Kind::Number, Key("version"))) return *wrong;
    // Compared as text, so the number must be written just as std::to_string writes PatchVersion.
    if (version->text != std::to_string(PatchVersion)) {
      return Refusal{version->line,
                     {TARVOSS_SHOWN("ItemFile",
                                    "patch version %1, which this program does not read (it "
                                    "reads version %2)"),
                      {Printable(version->text), std::to_string(PatchVersion)}}};
    }
    if (auto wrong = CheckKeys(top, Words(TARVOSS_SHOWN("ItemFile", "the patch")),
                               {"version", "files", "records"}, {"equal", "rest"})) {
      return *wrong;
    }
    Patch patch;
    const JsonNode& files = *Member(top, "files");
    if (auto wrong = CheckKeys(files, Key("files"), {"a", "b"})) return *wrong;
    auto a = Text(*Member(files, "a"), Key("files, a"));
    if (!a) return a.error();
    auto b = Text(*Member(files, "b"), Key("files, b"));
    if (!b) return b.error();
    patch.a = std::move(a).value();
    patch.b = std::move(b).value();
    // The kind is checked, but the value is not kept: whether anything differs shows in the
    // records and the rest.
    if (const JsonNode* equal = Member(top, "equal")) {
      if (auto wrong = Expect(*equal, JsonNode::Kind::Boolean, Key("equal"))) return *wrong;
    }
    const JsonNode& records = *Member(top, "records");
    if (auto wrong = Expect(records, JsonNode::Kind::Array, Key("records"))) return *wrong;
    for (const JsonNode& record : records.items) {
      auto read = Record(record);
      if (!read) return read.error();
      patch.records.push_back(std::move(read).value());
    }
    // The JSON may list records in any order. Repeated indices were refused in Record, so after
    // sorting they are strictly ascending, as Patch promises.
    std::sort(patch.records.begin(), patch.records.end(),
              [](const RecordPatch& x, const RecordPatch& y) { return x.index < y.index; });
    // A null rest means the same as no rest at all, and patch.rest stays empty.
    if (const JsonNode* rest = Member(top, "rest"); rest && rest->kind != JsonNode::Kind::Null) {
      auto text = Rest(*rest);
      if (!text) return text.error();
      patch.rest = std::move(text).value();
    }
    return patch;
  }

 private:
  Read<RecordPatch> Record(const JsonNode& node) {
    if (auto wrong = CheckKeys(node, Words(TARVOSS_SHOWN("ItemFile", "a record")),
                               {"Index", "Name", "fields"}, {"staleBytes", "words"})) {
      return *wrong;
    }
    const JsonNode& indexNode = *Member(node, "Index");
    if (auto wrong = Expect(indexNode, JsonNode::Kind::Number, Key("Index"))) return *wrong;
    // This test comes before the index is used to reach into lineOf_, which has RecordCount
    // places.
    if (!IndexValue(indexNode.text) || *IndexValue(indexNode.text) >= RecordCount) {
      return Refusal{indexNode.line,
                     {TARVOSS_SHOWN("ItemFile", "Index %1 is not a record index 0-34"),
                      {Printable(indexNode.text)}}};
    }
    const int index = *IndexValue(indexNode.text);
    int& seen = lineOf_[static_cast<std::size_t>(index)];
    if (seen != 0) {
      return Refusal{indexNode.line,
                     {TARVOSS_SHOWN("ItemFile", "record %1 is also on line %2"),
                      {std::to_string(index), std::to_string(seen)}}};
    }
    seen = indexNode.line;
    const Phrase where(TARVOSS_SHOWN("ItemFile", "record %1"), {std::to_string(index)});
    const auto at = [&where](Phrase inner) { return Within(where, std::move(inner)); };

    // The movedFrom member keeps its empty default, so MovedFrom has to find a moved weapon by the
    // names in the patch and the file.
    RecordPatch record{index, {}, std::nullopt, {}, {}};
    auto name = Text(*Member(node, "Name"), at(Key("Name")));
    if (!name) return name.error();
    record.name = std::move(name).value();

    const JsonNode& fields = *Member(node, "fields");
    if (auto wrong = Expect(fields, JsonNode::Kind::Array, at(Key("fields")))) return *wrong;
    // The fields this record has named so far, to refuse one given twice.
    std::vector<std::string> named;
    for (const JsonNode& change : fields.items) {
      if (auto wrong = CheckKeys(change, at(Words(TARVOSS_SHOWN("ItemFile", "a field"))),
                                 {"field", "a", "b"})) {
        return *wrong;
      }
      auto fieldName = Text(*Member(change, "field"), at(Key("field")));
      if (!fieldName) return fieldName.error();
      const std::string& given = fieldName.value();
      const auto field = FieldNamed(given);
      // Name is let through although it is no Field: it becomes the record's rename and not one of
      // its values.
      if (!field && given != "Name") {
        return Refusal{change.line,
                       {TARVOSS_SHOWN("ItemFile", "%1: unknown field %2 (Name, %3)"),
                        {where, Quoted(given), FieldNames()}}};
      }
      // The field's own name is what gets compared and shown, so two spellings that FieldNamed
      // takes for one field would still count as the same field.
      const std::string shown = field ? std::string(InfoOf(*field).name) : given;
      if (std::find(named.begin(), named.end(), shown) != named.end()) {
        return Refusal{change.line,
                       {TARVOSS_SHOWN("ItemFile", "%1: field %2 twice"), {where, shown}}};
      }
      named.push_back(shown);
      const JsonNode& a = *Member(change, "a");
      const JsonNode& b = *Member(change, "b");
      // A rename is handled in full here and leaves by continue, because the code below
      // dereferences field.
      if (!field) {
        auto before = Text(a, at(Key("Name a")));
        if (!before) return before.error();
        auto after = Text(b, at(Key("Name b")));
        if (!after) return after.error();
        // The record's name is given twice in a rename, and both must agree: IsPatchedWeapon
        // recognises the weapon by record.name, so a contradiction would leave open which weapon
        // is meant.
        if (before.value() != record.name) {
          return Refusal{a.line,
                         {TARVOSS_SHOWN("ItemFile", "%1 %2 is not the record's Name %3"),
                          {at(Key("Name a")), Quoted(before.value()), Quoted(record.name)}}};
        }
        record.newName = after.value();
        continue;
      }
      // Joins ConvertSide's reason to the line of the side it came from, so that a bad b is
      // reported on b's line even when a is on another.
      const auto side = [&](const JsonNode& sideNode, const char* which) -> Read<FieldValue> {
        auto converted = ConvertSide(*field, sideNode, at(Key(shown + " " + which)));
        if (!converted) return Refusal{sideNode.line, converted.error()};
        return std::move(converted).value();
      };
      auto before = side(a, "a");
      if (!before) return before.error();
      auto after = side(b, "b");
      if (!after) return after.error();
      ValueChange value{*field, std::move(before).value(), std::move(after).value()};
      record.values.push_back(std::move(value));
    }
    // Stale bytes go into untouched before words, the same order in which PatchOfFiles puts them.
    if (const JsonNode* stale = Member(node, "staleBytes")) {
      if (auto wrong = Expect(*stale, JsonNode::Kind::Array, at(Key("staleBytes")))) return *wrong;
      for (const JsonNode& item : stale->items) {
        auto text = Stale(item, where);
        if (!text) return text.error();
        record.untouched.push_back(std::move(text).value());
      }
    }
    if (const JsonNode* words = Member(node, "words")) {
      if (auto wrong = Expect(*words, JsonNode::Kind::Array, at(Key("words")))) return *wrong;
      for (const JsonNode& item : words->items) {
        if (auto wrong = CheckKeys(item, at(Words(TARVOSS_SHOWN("ItemFile", "a word"))),
                                   {"word", "a", "b"})) {
          return *wrong;
        }
        // The highest word is WordCount - 1, as words are counted from 0.
        const auto word = Count(*Member(item, "word"), at(Key("word")), Layout::WordCount - 1);
        if (!word) return word.error();
        // The limit of UINT32_MAX here and for b is what lets the casts below narrow to 32 bits
        // without losing anything.
        const auto a =
            Count(*Member(item, "a"), at(Words(TARVOSS_SHOWN("ItemFile", "word a"))), UINT32_MAX);
        if (!a) return a.error();
        const auto b =
            Count(*Member(item, "b"), at(Words(TARVOSS_SHOWN("ItemFile", "word b"))), UINT32_MAX);
        if (!b) return b.error();
        record.untouched.push_back(WordText(static_cast<int>(word.value()),
                                            static_cast<std::uint32_t>(a.value()),
                                            static_cast<std::uint32_t>(b.value())));
      }
    }
    return record;
  }

  static Read<Phrase> Stale(const JsonNode& item, const Phrase& where) {
    if (auto wrong = CheckKeys(item, Within(where, Words(TARVOSS_SHOWN("ItemFile", "stale bytes"))),
                               {"field", "positions"})) {
      return *wrong;
    }
    auto field = Text(*Member(item, "field"),
                      Within(where, Words(TARVOSS_SHOWN("ItemFile", "stale bytes field"))));
    if (!field) return field.error();
    // Zero stands for a field that cannot have stale bytes; the two names that can are matched
    // exactly, and each sets its own width.
    int width = 0;
    if (field.value() == "Name") width = Layout::NameWidth;
    if (field.value() == "Object") width = Layout::ObjectWidth;
    if (width == 0) {
      return Refusal{
          item.line,
          {TARVOSS_SHOWN("ItemFile", "%1: stale bytes of %2, which is neither Name nor Object"),
           {where, Quoted(field.value())}}};
    }
    const JsonNode& positions = *Member(item, "positions");
    if (auto wrong = Expect(positions, JsonNode::Kind::Array, Within(where, Key("positions")))) {
      return *wrong;
    }
    std::vector<int> read;
    for (const JsonNode& position : positions.items) {
      // Positions count from 0 within the field, so a width of 16 would allow 0 to 15. The bound
      // also makes the cast to int below lossless.
      const auto at = Count(position, Within(where, Words(TARVOSS_SHOWN("ItemFile", "position"))),
                            static_cast<std::uint64_t>(width - 1));
      if (!at) return at.error();
      read.push_back(static_cast<int>(at.value()));
    }
    return StaleText(field.value(), read);
  }

  static Read<Phrase> Rest(const JsonNode& rest) {
    if (auto wrong = CheckKeys(rest, Key("rest"), {"firstDifference", "sizes"})) return *wrong;
    // With UINT64_MAX as the limit, the refusals left are for signs, fractions and numbers too
    // large for 64 bits.
    const auto first =
        Count(*Member(rest, "firstDifference"), Key("rest, firstDifference"), UINT64_MAX);
    if (!first) return first.error();
    const JsonNode& sizes = *Member(rest, "sizes");
    // Kind and length are tested together, which makes the two accesses by index below valid.
    if (sizes.kind != JsonNode::Kind::Array || sizes.items.size() != 2) {
      return Refusal{sizes.line,
                     Words(TARVOSS_SHOWN("ItemFile", "rest, sizes is not an array of two sizes"))};
    }
    const Phrase size = Within(Key("rest"), Words(TARVOSS_SHOWN("ItemFile", "size")));
    const auto a = Count(sizes.items[0], size, UINT64_MAX);
    if (!a) return a.error();
    const auto b = Count(sizes.items[1], size, UINT64_MAX);
    if (!b) return b.error();
    return RestText(first.value(), a.value(), b.value());
  }

  // The line on which each record index was met, by index; the braces start them all at 0.
  std::array<int, RecordCount> lineOf_{};
};

}  // namespace

Result<std::string, PatchFileError> ReadPatchFile(const std::filesystem::path& path) {
  return ReadWholeFile(path, LargestPatch);
}

Result<Patch, Phrase> ReadPatchBytes(std::string_view bytes, const std::string& name) {
  // Must come before the parse, which reads UTF-8. The form is told from the raw bytes, with any
  // mark still in place.
  if (const auto utf16 = Utf16FormOf(bytes)) {
    std::string text;
    // A true result means that decoding failed; otherwise text holds what was decoded.
    if (DecodeUtf16(bytes, *utf16, text)) {
      return Phrase(TARVOSS_SHOWN("ItemFile", "%1: not a patch: its text is not valid %2"),
                    {name, std::string(Utf16Name(*utf16))});
    }
    return ReadPatch(text, name);
  }
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  // The mark is dropped here, so ReadPatch gets text that begins with the JSON itself.
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  return ReadPatch(bytes, name);
}

Result<Patch, Phrase> ReadPatch(std::string_view text, const std::string& name) {
  const auto refused = [&name](int line, Phrase what) {
    return Phrase(TARVOSS_SHOWN("ItemFile", "%1, line %2: %3"),
                  {name, std::to_string(line), std::move(what)});
  };
  // Shared by three parties: the iterators add to it, the tree reads it for its lines, and the
  // fallback below uses it. It is declared first so that it outlives them.
  std::size_t read = 0;
  TreeBuilder tree(text, read);
  const CountingIterator first(text.data(), &read);
  const CountingIterator last(text.data() + text.size(), &read);
  // The parser also demands that nothing but white space follow the top value, so a second object
  // after the patch is refused as invalid JSON.
  if (!Json::sax_parse(first, last, &tree)) {
    // The tree's own line is preferred; the place reached in the text serves when parsing stopped
    // without one being set.
    const int line = tree.failedLine.value_or(PlaceIn(text, read).line);
    return refused(line, tree.failure.value_or(
                             Words(TARVOSS_SHOWN("ItemFile", "not valid JSON, so no patch"))));
  }
  PatchReader reader;
  auto patch = reader.Top(tree.root);
  // Faults in the content take the same path as faults in the syntax, so both reach the user as
  // name, line and reason.
  if (!patch) return refused(patch.error().line, std::move(patch.error().what));
  return std::move(patch).value();
}

}  // namespace tarvoss
