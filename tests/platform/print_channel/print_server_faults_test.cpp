// Print servers that go wrong in the middle of a job, played by a relay in front of a private CUPS
// server: one that stalls after 3000 bytes, one that stalls after the queue's lookup and one that
// closes the connection in the middle of the document. Each is a printer failure that names the
// server, and no job is left waiting on it. The timed cases (the program's own bound, an ending
// signal during each fault) run one at a time; of all the tests, only the first waits the
// program's default bound.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "platform/keys/ending_signal.h"
#include "platform/print_channel/pdf_file.h"
#include "platform/print_channel/printer_channel.h"
#include "support/print_server_relay.h"
#include "support/private_print_server.h"
#include "support/queue_page_job.h"
#include "support/temporary_drive.h"

namespace {

using platform::PrinterKind;
using Clock = std::chrono::steady_clock;

const std::string queue = "office";

struct FaultCase {
  const char* name;
  RelayFault fault;
  std::size_t bytes;
  const char* failure;  // after "The print server RELAY "
};

const FaultCase faultCases[] = {
    {"stalls after 3000 bytes", RelayFault::stallAfterBytes, 3000, "did not confirm the document"},
    {"stalls after the lookup", RelayFault::stallAfterFirstAnswer, 0, "does not answer"},
    {"closes mid-document", RelayFault::closeAfterBytes, 3000, "did not confirm the document"},
    {"closes in the lookup", RelayFault::closeAfterBytes, 50,
     "closed the connection without an answer"},
};

class PrintServerFaultsTest : public TemporaryDrive {
 protected:
  void SetUp() override {
    TemporaryDrive::SetUp();
    std::string failure;
    ASSERT_TRUE(server.start(queue, failure)) << failure;
  }

  void TearDown() override {
    platform::recordEndingSignal(0);
    TemporaryDrive::TearDown();
  }

  // The jobs the server has not finished with, as lpstat lists them.
  std::string jobsLeft() const { return server.tool("lpstat -o " + queue); }

  PrivatePrintServer server;
};

TEST_F(PrintServerFaultsTest, TheDocumentIsLongerThanTheBytesBeforeTheFault) {
  std::string pdf, failure;
  ASSERT_TRUE(
      platform::makePdf(queuePageJob(), {true, platform::PdfLayout::printout}, pdf, failure))
      << failure;
  EXPECT_GT(pdf.size(), 2 * faultCases[0].bytes);
}

TEST_F(PrintServerFaultsTest, EachFaultIsAPrinterFailureNamingTheServerAndLeavesNoJob) {
  for (const FaultCase& fault : faultCases) {
    SCOPED_TRACE(fault.name);
    PrintServerRelay relay(server.address(), fault.fault, fault.bytes);
    platform::PrinterChannel channel{queue, PrinterKind::queue};
    channel.serverBound = std::chrono::milliseconds(300);
    std::string failure;
    EXPECT_FALSE(platform::deliverPrintout(channel, queuePageJob(), failure));
    EXPECT_EQ(failure, "The print server " + relay.address() + " " + fault.failure);
    EXPECT_GE(relay.faults(), 1);
    EXPECT_EQ(jobsLeft(), "");
  }
}

TEST_F(PrintServerFaultsTest, WithoutAFaultTheRelayPassesTheJob) {
  PrintServerRelay relay(server.address(), RelayFault::none);
  std::string failure;
  EXPECT_TRUE(platform::deliverPrintout({queue, PrinterKind::queue}, queuePageJob(), failure))
      << failure;
  EXPECT_TRUE(server.jobCompleted(queue));
}

// A program that is to end sends nothing more: no job is made.
TEST_F(PrintServerFaultsTest, AfterAnEndingSignalNoJobIsMade) {
  platform::recordEndingSignal(SIGTERM);
  std::string failure;
  EXPECT_FALSE(platform::deliverPrintout({queue, PrinterKind::queue}, queuePageJob(), failure));
  EXPECT_EQ(failure, "Printing was given up: the program is ending");
  EXPECT_EQ(server.tool("lpstat -W all -o " + queue), "");
}

class TimedPrintServerFaultsTest : public PrintServerFaultsTest {};

TEST_F(TimedPrintServerFaultsTest, AStalledServerIsGivenUpWithinTheProgramsOwnBound) {
  PrintServerRelay relay(server.address(), RelayFault::stallAfterBytes, 3000);
  std::string failure;
  const Clock::time_point start = Clock::now();
  EXPECT_FALSE(platform::deliverPrintout({queue, PrinterKind::queue}, queuePageJob(), failure));
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(12));
  EXPECT_EQ(failure, "The print server " + relay.address() + " did not confirm the document");
  EXPECT_EQ(jobsLeft(), "");
}

// The signal as the program's handler records it, half a second into the fault; the job made
// before it is still cancelled.
TEST_F(TimedPrintServerFaultsTest, AnEndingSignalEndsEachFaultWithinASecond) {
  for (const FaultCase& fault : faultCases) {
    SCOPED_TRACE(fault.name);
    PrintServerRelay relay(server.address(), fault.fault, fault.bytes);
    Clock::time_point signalled;
    std::thread signal([&signalled] {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      signalled = Clock::now();
      platform::recordEndingSignal(SIGTERM);
    });
    std::string failure;
    EXPECT_FALSE(platform::deliverPrintout({queue, PrinterKind::queue}, queuePageJob(), failure));
    const Clock::time_point ended = Clock::now();
    signal.join();
    EXPECT_LT(ended - signalled, std::chrono::seconds(1));
    EXPECT_EQ(jobsLeft(), "");
    platform::recordEndingSignal(0);
  }
}

}  // namespace
