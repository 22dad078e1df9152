/*
 * Tests TtyDevice against a real pseudo-terminal: which paths open, how line control values become
 * termios flags, exact rates, putting settings back at close (also after a hang-up), byte
 * transparency and carrier detection. The fixture opens the device on a fresh slave before each
 * test. The tests look at the results through the test's own slave descriptor, which shares the
 * tty's settings.
 */
#include "platform/tty_device.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/signals.h"
#include "platform/termios2_speed.h"
#include "platform/testing/pseudo_terminal.h"

namespace zandrel {
namespace {

termios SettingsOf(int fd) {
  termios settings{};
  tcgetattr(fd, &settings);
  return settings;
}

// Compares the flag words and every control character one by one; the rate code is inside c_cflag,
// and exact numbers are checked with TtyRate.
bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

// All 256 values, including the bytes a cooked line would translate, swallow or turn into signals,
// so any processing left on shows up as a mismatch.
std::string AllByteValues() {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  return all;
}

class TtyDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(line.ok());
    ASSERT_TRUE(device.Open(line.path()));
  }
  PseudoTerminal line;
  TtyDevice device;
};

// Each path fails for its own reason: it does not exist, /dev/null is a device but not a terminal,
// the scratch file is regular, /tmp is a directory, and the path is empty. Only the slave opens,
// and a device that never opened reports no carrier because it has no descriptor.
TEST(TtyDeviceOpenTest, OpensTerminalsOnly) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("tty_device_test_" + std::to_string(getpid()));
  // The process id in the name keeps parallel runs from sharing a scratch file.
  std::ofstream(scratch) << "not a terminal\n";
  PseudoTerminal line;
  ASSERT_TRUE(line.ok());
  const struct {
    std::string path;
    bool opens;
  } cases[] = {{"/nonexistent/ttyS0", false},
               {"/dev/null", false},
               {scratch.string(), false},
               {"/tmp", false},
               {"", false},
               {line.path(), true}};
  for (const auto& c : cases) {
    TtyDevice device;
    EXPECT_EQ(device.Open(c.path), c.opens) << c.path;
    EXPECT_EQ(device.fd() >= 0, c.opens) << c.path;
    EXPECT_EQ(device.CarrierPresent(), c.opens) << c.path;
  }
  std::filesystem::remove(scratch);
}

// Traced through ApplyLineControl: 0x1A has low bits 2 (CS7), 0x08 (parity on) and 0x10 (even, so
// no PARODD). 0x3A adds 0x20 for CMSPAR, and 0x07 has low bits 3 (CS8) plus 0x04 for two stop
// bits.
TEST(LineControlTest, ValuesGiveRawTransferInTheirFormat) {
  const struct {
    uint8_t value;
    tcflag_t size;
    tcflag_t parity;  // PARENB, PARODD and CMSPAR as set
    bool two_stop_bits;
  } cases[] = {
      {0x03, CS8, 0, false},
      {0x1A, CS7, PARENB, false},
      {0x0A, CS7, PARENB | PARODD, false},
      {0x3A, CS7, PARENB | CMSPAR, false},
      {0x2A, CS7, PARENB | PARODD | CMSPAR, false},
      {0x07, CS8, 0, true},
      {0x1E, CS7, PARENB, true},
  };
  // Every case runs with CLOCAL off and on, because ApplyLineControl must keep it as found.
  for (const auto& c : cases)
    for (tcflag_t local : {tcflag_t{0}, tcflag_t{CLOCAL}}) {
      // Start from a cooked line with everything the format must clear.
      termios s{};
      s.c_iflag = ICRNL | IXON | IXOFF | ISTRIP | BRKINT;
      s.c_oflag = OPOST | ONLCR;
      s.c_lflag = ICANON | ECHO | ISIG | IEXTEN;
      // Every bit the format has to clear is set here, and B2400 shows that the rate code is left
      // alone.
      s.c_cflag = CS8 | PARENB | PARODD | CMSPAR | CSTOPB | HUPCL | B2400 | local;
      ApplyLineControl(c.value, s);
      SCOPED_TRACE(testing::Message()
                   << "line control " << std::hex << int{c.value} << (local ? " CLOCAL" : ""));
      EXPECT_EQ(s.c_cflag & CSIZE, c.size);
      EXPECT_EQ(s.c_cflag & (PARENB | PARODD | CMSPAR), c.parity);
      EXPECT_EQ((s.c_cflag & CSTOPB) != 0, c.two_stop_bits);
      EXPECT_EQ(s.c_cflag & (CREAD | CLOCAL | CRTSCTS | HUPCL), CREAD | local | CRTSCTS);
      EXPECT_EQ(s.c_cflag & CBAUD, tcflag_t{B2400});
      EXPECT_EQ(s.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
      EXPECT_EQ(s.c_iflag & (ICRNL | IXON | IXOFF | ISTRIP | BRKINT), 0u);
      EXPECT_EQ(s.c_oflag & OPOST, 0u);
    }
}

TEST_F(TtyDeviceTest, LineControlReachesTheDevice) {
  // A pseudo-terminal always reports 8 bits without parity; the rest shows.
  device.SetLineControl(0x2E);
  // 0x2E is 0x20, 0x08, 0x04 and low bits 2: fixed parity, no even bit (so PARODD), two stop bits
  // and CS7.
  const termios s = SettingsOf(line.slave());
  EXPECT_EQ(s.c_cflag & (PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL),
            PARODD | CMSPAR | CSTOPB | CRTSCTS);
  EXPECT_EQ(s.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(s.c_oflag & OPOST, 0u);
}

TEST_F(TtyDeviceTest, RatesReadBackIncludingNonStandardOnes) {
  // 2, 7200 and 14400 have no standard code and go through BOTHER, yet the pseudo-terminal still
  // reports them exactly.
  for (unsigned rate :
       {2u, 300u, 1200u, 2400u, 7200u, 9600u, 14400u, 19200u, 38400u, 57600u, 115200u}) {
    device.SetRate(rate);
    EXPECT_EQ(TtyRate(line.slave()), rate);
  }
}

TEST_F(TtyDeviceTest, CloseRestoresTheSettingsFoundAtOpen) {
  // Closed first so the test can set the starting settings before the device saves them at its
  // next Open.
  device.Close();
  // Found cooked, at 2400 and with HUPCL, as a getty might leave a line.
  termios cooked = SettingsOf(line.slave());
  cooked.c_lflag |= ICANON | ECHO;
  cooked.c_cflag |= HUPCL;
  cfsetspeed(&cooked, B2400);
  ASSERT_EQ(tcsetattr(line.slave(), TCSANOW, &cooked), 0);
  const termios found = SettingsOf(line.slave());

  ASSERT_TRUE(device.Open(line.path()));
  device.SetLineControl(0x1E);
  device.SetRate(14400);
  // Shows the settings really changed, so the equality after Close proves a restore.
  EXPECT_FALSE(SameSettings(SettingsOf(line.slave()), found));
  device.Close();
  EXPECT_TRUE(SameSettings(SettingsOf(line.slave()), found));
  EXPECT_EQ(TtyRate(line.slave()), 2400u);
}

TEST_F(TtyDeviceTest, RateOutsideTheStandardSetComesBackExactly) {
  device.Close();
  // Set before Open so Save records 14400; Close must restore that number, not a nearby standard
  // code.
  ASSERT_TRUE(SetTtyRate(line.slave(), 14400));
  ASSERT_TRUE(device.Open(line.path()));
  device.SetRate(9600);
  device.Close();
  EXPECT_EQ(TtyRate(line.slave()), 14400u);
}

TEST_F(TtyDeviceTest, EveryByteValuePassesUnchangedBothWays) {
  device.SetLineControl(0x03);
  const std::string all = AllByteValues();
  line.Type(all);
  std::string got;
  uint8_t buffer[64];
  // Reads never block, so the loop retries with 1 ms pauses for about a second at most.
  for (int tries = 0; got.size() < all.size() && tries < 1000; ++tries) {
    const size_t n = device.Read(buffer, sizeof buffer);
    got.append(reinterpret_cast<char*>(buffer), n);
    if (n == 0) usleep(1000);
  }
  EXPECT_EQ(got, all);

  EXPECT_EQ(device.Write(reinterpret_cast<const uint8_t*>(all.data()), all.size()), all.size());
  EXPECT_EQ(line.Received(1000), all);
}

TEST_F(TtyDeviceTest, ReadingWithNothingThereNeitherBlocksNorHangsUp) {
  uint8_t buffer[8];
  // An empty non-blocking read fails with EAGAIN, which does not count as a failed transfer.
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 0u);
  EXPECT_TRUE(device.CarrierPresent());
}

TEST_F(TtyDeviceTest, CarrierGoesWhenTheOtherSideCloses) {
  EXPECT_TRUE(device.CarrierPresent());
  // A pseudo-terminal has no modem lines, so once the master closes the carrier check relies on
  // poll reporting POLLHUP.
  line.HangUp();
  EXPECT_FALSE(device.CarrierPresent());
}

TEST_F(TtyDeviceTest, FailedTransfersAfterAHangUpMeanNoCarrier) {
  const struct {
    const char* what;
    bool write;
  } cases[] = {{"read", false}, {"write", true}};
  for (const auto& c : cases) {
    // Each case gets its own line and device, so the read case's hang-up cannot decide the write
    // case.
    PseudoTerminal other;
    TtyDevice fresh;
    ASSERT_TRUE(fresh.Open(other.path()));
    other.HangUp();
    uint8_t byte = 'x';
    EXPECT_EQ(c.write ? fresh.Write(&byte, 1) : fresh.Read(&byte, 1), 0u) << c.what;
    // No poll needed any more: the failed transfer alone says the line is gone.
    EXPECT_FALSE(fresh.CarrierPresent()) << c.what;
    // A hung-up line would wake every wait at once: there is nothing to wait on any more.
    EXPECT_EQ(fresh.fd(), -1) << c.what;
  }
}

TEST_F(TtyDeviceTest, SettingsComeBackAfterTheLineHungUp) {
  device.Close();
  termios cooked = SettingsOf(line.slave());
  cooked.c_lflag |= ICANON | ECHO;
  ASSERT_EQ(tcsetattr(line.slave(), TCSANOW, &cooked), 0);
  const termios found = SettingsOf(line.slave());
  ASSERT_TRUE(device.Open(line.path()));
  device.SetLineControl(0x03);
  // Hangs up every descriptor of the line, as a dial-in port does when the carrier drops.
  if (ioctl(line.slave(), TIOCVHANGUP) != 0) GTEST_SKIP() << "hanging up a tty needs root";
  EXPECT_FALSE(device.CarrierPresent());
  device.Close();
  // A new descriptor is used because the test's own slave descriptor was hung up as well.
  const int fresh = open(line.path().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fresh, 0);
  EXPECT_TRUE(SameSettings(SettingsOf(fresh), found));
  close(fresh);
}

TEST_F(TtyDeviceTest, HangupSignalMeansNoCarrier) {
  // Runs in a child process: after SIGHUP goes through the installed handlers, CarrierPresent must
  // report no carrier even though the master is still open, and the exit code carries the answer
  // back.
  EXPECT_EXIT(
      {
        InstallSignalHandlers();
        raise(SIGHUP);
        std::exit(device.CarrierPresent() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zandrel
