#include "itemfile/filecompare.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <vector>

#include "itemfile/layout.h"
#include "itemfile/paths.h"

namespace tarvoss {

Result<OpenedFile, Phrase> OpenForDiff(const std::string& path) {
  const auto failed = [&path](LoadError error) {
    // The phrase and the path side by side, as the window shows a failed
    // load: no words of its own to translate.
    return Phrase{"%1%2", {Phrase{LoadErrorPhrase(error).data(), {}}, path}};
  };
  auto file = OpenItemFile(PathOfArgument(path));
  if (!file) return failed(file.error());
  auto items = ReadItemFile(file.value());
  if (!items) return failed(items.error());
  return OpenedFile{path, std::move(file).value(), std::move(items).value()};
}

Result<OpenedFile, Phrase> OpenForMerge(const std::string& path) {
  auto opened = OpenForDiff(path);
  if (opened && !NamesAreText(opened.value().items.Records)) return NotItemFileText(path);
  return opened;
}

namespace {

// Reads the piece of the file that starts at `size` and adds its length to
// `size`; the piece is shorter than the buffer once the file has ended.
Result<std::span<const std::uint8_t>, Phrase> NextPiece(const OpenedFile& opened,
                                                        std::uintmax_t& size,
                                                        std::vector<std::uint8_t>& buffer) {
  const auto got = opened.file.ReadAt(static_cast<std::int64_t>(size), buffer);
  if (!got) return Phrase{TARVOSS_SHOWN("ItemFile", "unable to read file %1"), {opened.path}};
  size += *got;
  return std::span<const std::uint8_t>(buffer.data(), *got);
}

}  // namespace

Result<std::optional<RestDiff>, Phrase> CompareRest(const OpenedFile& a, const OpenedFile& b) {
  std::vector<std::uint8_t> bufferA(1 << 16), bufferB(1 << 16);
  std::uintmax_t sizeA = WeaponBytes;
  std::uintmax_t sizeB = WeaponBytes;
  std::optional<std::uintmax_t> firstDifference;
  for (bool ended = false; !ended;) {
    // Until the first difference both are read in step; after it only the
    // sizes are wanted.
    const bool inStep = sizeA == sizeB;
    const std::uintmax_t position = sizeA;
    const auto pieceA = NextPiece(a, sizeA, bufferA);
    if (!pieceA) return pieceA.error();
    const auto pieceB = NextPiece(b, sizeB, bufferB);
    if (!pieceB) return pieceB.error();
    const std::span<const std::uint8_t> x = pieceA.value();
    const std::span<const std::uint8_t> y = pieceB.value();
    if (!firstDifference && inStep) {
      const std::size_t common = std::min(x.size(), y.size());
      const auto at = static_cast<std::size_t>(
          std::mismatch(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(common), y.begin())
              .first -
          x.begin());
      if (at < common || x.size() != y.size()) firstDifference = position + at;
    }
    ended = x.size() < bufferA.size() && y.size() < bufferB.size();
  }
  if (!firstDifference) return std::optional<RestDiff>();
  return std::optional<RestDiff>(RestDiff{*firstDifference, sizeA, sizeB});
}

}  // namespace tarvoss
