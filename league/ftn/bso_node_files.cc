/*
 * Computes one node's flow-file and busy-flag paths in a Binkley-style outbound from its address.
 * BsoNodeFilesFor fixes the folder and stem once, and the member functions only add an extension.
 */
#include "league/ftn/bso_node_files.h"

#include <cstdio>

namespace zandrel {
namespace {

constexpr int kLargestZoneExtension = 0xfff;

// Zero-padded lower-case hex: Hex(1042, 4) is "0412" and Hex(5020, 4) is "139c"; a value needing
// more digits just gets more.
std::string Hex(int value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*x", digits, value);
  return text;
}

}  // namespace

std::filesystem::path BsoNodeFiles::FlowFile(Flavour flavour) const {
  return FlowFileWithLetter(FlowLetter(flavour));
}

std::filesystem::path BsoNodeFiles::FlowFileWithLetter(char letter) const {
  return folder / (stem + "." + letter + "lo");
}

std::filesystem::path BsoNodeFiles::BusyFlag() const { return folder / (stem + ".bsy"); }

std::optional<BsoNodeFiles> BsoNodeFilesFor(const std::filesystem::path& outbound, int default_zone,
                                            const FtnAddress& node) {
  std::filesystem::path folder = outbound;
  if (node.zone != default_zone) {
    // 4095, written fff, is the highest zone that can have a folder; the default zone has no such
    // limit, because its folder takes no extension.
    if (node.zone > kLargestZoneExtension) return std::nullopt;
    // "outbound/" and "outbound" name the same folder; the extension goes on its name.
    const std::filesystem::path named = outbound.has_filename() ? outbound : outbound.parent_path();
    folder = named.string() + "." + Hex(node.zone, 3);
  }
  const std::string net_node = Hex(node.net, 4) + Hex(node.node, 4);
  if (node.point == 0) return BsoNodeFiles{folder, net_node};
  // A point's files go in its node's .pnt folder, under a stem of four zeros followed by the
  // point: 2:100/2.7 gives 00640002.pnt/00000007.
  return BsoNodeFiles{folder / (net_node + ".pnt"), Hex(0, 4) + Hex(node.point, 4)};
}

}  // namespace zandrel
