#include "game/layout_block.h"

#include <algorithm>
#include <string>

namespace {
constexpr std::uint8_t Signature[4] = {'V', 'M', 'P', '1'};
constexpr int CentreCell = CellIndex(5, 5);

bool IsPad(std::uint8_t code) { return code == cellEmpty || code == cellFrog; }

std::string CellText(int cell) { return "(" + std::to_string(RowOf(cell)) + "," + std::to_string(ColOf(cell)) + ")"; }

[[noreturn]] void Damaged(const std::string& why) { throw ELayoutBlock("Damaged layout file: " + why); }
}  // namespace

std::optional<TLayoutBlock> DecodeLayoutBlock(const TBoard& cells, std::span<const std::uint8_t> after) {
  if (after.size() < sizeof Signature || !std::equal(std::begin(Signature), std::end(Signature), after.begin()))
    return std::nullopt;
  if (after.size() < LayoutBlockSize)
    Damaged("its block after the cells is cut short (" + std::to_string(after.size()) + " of " +
            std::to_string(LayoutBlockSize) + " bytes)");
  TLayoutBlock block;
  const std::optional<TBoardKind> kind = BoardKindOfNumber(after[4]);
  if (!kind) Damaged("unknown board kind " + std::to_string(after[4]));
  block.Kind = *kind;
  if (const int target = after[5]; target != NoTargetByte) {
    if (!OnGrid(target)) Damaged("target " + std::to_string(target) + " is no cell of the grid");
    if (!IsPad(cells[target])) Damaged("the target cell " + CellText(target) + " holds no pad");
    block.Target = target;
  }
  if (after[6] != 0 || after[7] != 0) Damaged("the reserved bytes of its block are not zero");
  return block;
}

std::vector<std::uint8_t> EncodeLayoutFile(const TBoard& cells, TBoardKind kind, std::optional<int> target) {
  if (target && (!OnGrid(*target) || !IsPad(cells[*target]))) target.reset();
  std::vector<std::uint8_t> bytes(cells.begin(), cells.end());
  // What a file of the cells alone has always meant: the centre, where it is a pad.
  const bool asAlways = kind == TBoardKind::Square && (target == CentreCell || (!target && !IsPad(cells[CentreCell])));
  if (asAlways) return bytes;
  bytes.insert(bytes.end(), std::begin(Signature), std::end(Signature));
  bytes.push_back(static_cast<std::uint8_t>(NumberOfBoardKind(kind)));
  bytes.push_back(target ? static_cast<std::uint8_t>(*target) : NoTargetByte);
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}
