/*
 * Checks the outbound paths of default-zone nodes, nodes of other zones and points for each
 * flavour, and that flavour names are read exactly.
 */
#include "league/ftn/bso_node_files.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

TEST(BsoNodeFilesTest, NamesTheFlowFilesAndTheBusyFlagOfEachKindOfNode) {
  struct Case {
    const char* address;
    Flavour flavour;
    const char* flow;
    const char* busy;
  };
  const Case cases[] = {
      {"2:5020/1042", Flavour::kNormal, "/out/139c0412.flo", "/out/139c0412.bsy"},
      {"2:5020/1042", Flavour::kCrash, "/out/139c0412.clo", "/out/139c0412.bsy"},
      {"2:5020/1042", Flavour::kHold, "/out/139c0412.hlo", "/out/139c0412.bsy"},
      {"2:0/0", Flavour::kNormal, "/out/00000000.flo", "/out/00000000.bsy"},
      {"2:32767/32767", Flavour::kNormal, "/out/7fff7fff.flo", "/out/7fff7fff.bsy"},
      {"1:100/2", Flavour::kNormal, "/out.001/00640002.flo", "/out.001/00640002.bsy"},
      {"4095:100/2", Flavour::kHold, "/out.fff/00640002.hlo", "/out.fff/00640002.bsy"},
      {"2:100/2.7", Flavour::kCrash, "/out/00640002.pnt/00000007.clo",
       "/out/00640002.pnt/00000007.bsy"},
      {"46:1/2.300", Flavour::kNormal, "/out.02e/00010002.pnt/0000012c.flo",
       "/out.02e/00010002.pnt/0000012c.bsy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Each case runs with and without a trailing slash, and both must give out.zzz beside out
    // rather than inside it.
    for (const char* outbound : {"/out", "/out/"}) {
      const auto files = BsoNodeFilesFor(outbound, 2, *ParseFtnAddress(c.address));
      ASSERT_TRUE(files.has_value());
      EXPECT_EQ(files->FlowFile(c.flavour), c.flow);
      EXPECT_EQ(files->BusyFlag(), c.busy);
    }
  }
}

TEST(BsoNodeFilesTest, AZoneBeyondThreeHexDigitsHasNoFolderUnlessItIsTheDefault) {
  // Zone 4096 needs four hex digits, so it has no folder unless it is the default zone, which
  // needs no extension.
  EXPECT_FALSE(BsoNodeFilesFor("/out", 2, {4096, 1, 1, 0}).has_value());
  EXPECT_EQ(BsoNodeFilesFor("/out", 4096, {4096, 1, 1, 0})->FlowFile(Flavour::kNormal),
            "/out/00010001.flo");
}

TEST(FlavourTest, ReadsOnlyTheThreeNames) {
  EXPECT_EQ(ParseFlavour("normal"), Flavour::kNormal);
  EXPECT_EQ(ParseFlavour("crash"), Flavour::kCrash);
  EXPECT_EQ(ParseFlavour("hold"), Flavour::kHold);
  // Matching is exact: a different case, a trailing space and names of other flavours are all
  // refused.
  for (const char* name : {"", "Crash", "direct", "immediate", "hold "}) {
    EXPECT_FALSE(ParseFlavour(name).has_value()) << name;
  }
  EXPECT_EQ(FlavourName(Flavour::kCrash), "crash");
}

}  // namespace
}  // namespace zandrel
