// Print jobs through a private CUPS server: a PDF job for the queue named, the default
// destination when no printer is named, a missing queue reported by its name, and a server
// without a default destination.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/print_channel/printer_channel.h"
#include "support/private_print_server.h"
#include "support/queue_page_job.h"
#include "support/temporary_drive.h"

namespace {

using platform::PrinterKind;

const std::string queue = "office";

class CupsQueueTest : public TemporaryDrive {
 protected:
  void SetUp() override {
    TemporaryDrive::SetUp();
    std::string failure;
    ASSERT_TRUE(server.start(queue, failure)) << failure;
  }

  // The first job as the server received it, checked to be the job's PDF with its key page.
  void expectFirstJobIsThePdf() const {
    ASSERT_TRUE(server.jobCompleted(queue)) << server.tool("lpstat -W all -o");
    std::ifstream in(server.firstDocument(), std::ios::binary);
    std::ostringstream document;
    document << in.rdbuf();
    EXPECT_EQ(document.str().substr(0, 5), "%PDF-");
    const std::string text = server.tool("pdftotext '" + server.firstDocument().string() + "' -");
    EXPECT_NE(text.find("Following words are hidden"), std::string::npos) << text;
    EXPECT_NE(text.find("\fMAZELOGRAF nr 4: answer key"), std::string::npos) << text;
  }

  PrivatePrintServer server;
};

TEST_F(CupsQueueTest, APrintoutIsOnePdfJobForTheQueueNamed) {
  std::string failure;
  ASSERT_TRUE(platform::deliverPrintout({queue, PrinterKind::queue}, queuePageJob(), failure))
      << failure;
  expectFirstJobIsThePdf();
}

TEST_F(CupsQueueTest, WithoutAPrinterNamedTheDefaultDestinationGetsThePdf) {
  server.tool("lpadmin -d " + queue);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  std::string failure;
  const bool delivered = platform::deliverPrintout(
      {"mazelograf-printout.txt", PrinterKind::systemDefault}, queuePageJob(), failure);
  std::filesystem::current_path(before);
  ASSERT_TRUE(delivered) << failure;
  expectFirstJobIsThePdf();
  EXPECT_FALSE(std::filesystem::exists(host("mazelograf-printout.txt")));
}

// The destination named to the user is the one looked up, as the printout gets it.
TEST_F(CupsQueueTest, TheDefaultDestinationLookedUpIsTheQueueOrElseTheTextFile) {
  const platform::PrinterChannel unset{"mazelograf-printout.txt", PrinterKind::systemDefault};
  const platform::PrinterChannel unnamed{"", PrinterKind::queue};
  platform::PrintServerMemory memory;
  std::string failure;
  const auto fallback = platform::lookedUpChannel(unset, memory, failure);
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->kind, PrinterKind::textFile);
  EXPECT_EQ(fallback->destination, "mazelograf-printout.txt");
  EXPECT_FALSE(platform::lookedUpChannel(unnamed, memory, failure));
  EXPECT_NE(failure.find("No default printer"), std::string::npos) << failure;
  server.tool("lpadmin -d " + queue);
  for (const platform::PrinterChannel& channel : {unset, unnamed}) {
    const auto target = platform::lookedUpChannel(channel, memory, failure);
    ASSERT_TRUE(target) << failure;
    EXPECT_EQ(platform::destinationText(*target, 4), "queue office");
  }
}

// As the CUPS tools take it: LPDEST, else PRINTER unless it is "lp", else the server's default.
TEST_F(CupsQueueTest, TheUsersDefaultComesBeforeTheServers) {
  struct UserDefault {
    const char* lpdest;
    const char* printer;
    const char* destination;
  };
  const UserDefault cases[] = {
      {"office", nullptr, "queue office"},
      {nullptr, "office", "queue office"},
      {"office", "elsewhere", "queue office"},
      {nullptr, "lp", "mazelograf-printout.txt"},
  };
  const platform::PrinterChannel unset{"mazelograf-printout.txt", PrinterKind::systemDefault};
  for (const UserDefault& user : cases) {
    SCOPED_TRACE(std::string(user.lpdest ? user.lpdest : "-") + " " +
                 (user.printer ? user.printer : "-"));
    for (const auto& [name, value] : {std::pair{"LPDEST", user.lpdest}, {"PRINTER", user.printer}})
      value ? setenv(name, value, 1) : unsetenv(name);
    platform::PrintServerMemory memory;
    std::string failure;
    const auto target = platform::lookedUpChannel(unset, memory, failure);
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    ASSERT_TRUE(target) << failure;
    EXPECT_EQ(target->kind == PrinterKind::queue ? platform::destinationText(*target, 4)
                                                 : target->destination,
              user.destination);
  }
}

TEST_F(CupsQueueTest, AQueueThatDoesNotExistIsAFailureNamingIt) {
  std::string failure;
  EXPECT_FALSE(platform::deliverPrintout({"nowhere", PrinterKind::queue}, queuePageJob(), failure));
  EXPECT_EQ(failure, "Print queue nowhere does not exist on the print server " +
                         std::string(getenv("CUPS_SERVER")));
}

// The server's reason, then what the administrator said in rejecting (or the server's words for
// a rejection without a reason).
TEST_F(CupsQueueTest, AQueueThatRefusesJobsIsNamedWithTheServersReasonAndItsMessage) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Rejecting Jobs"},
      {" -r 'Out of toner until Monday'", "Out of toner until Monday"},
  };
  for (const auto& [option, message] : cases) {
    server.tool("cupsreject" + std::string(option) + " " + queue);
    std::string failure;
    EXPECT_FALSE(platform::deliverPrintout({queue, PrinterKind::queue}, queuePageJob(), failure));
    EXPECT_EQ(failure,
              "Print queue office refuses the job: Destination \"office\" is not accepting jobs."
              " The queue says: " +
                  std::string(message));
  }
  EXPECT_EQ(server.tool("lpstat -o " + queue), "");
}

// A job that waits in a paused queue is delivered, and the run knows the queue is paused; the
// next printout to a queue that goes on is no longer said to be paused.
TEST_F(CupsQueueTest, APausedQueueTakesTheJobAndIsSaidToBePaused) {
  const platform::PrinterChannel channel{queue, PrinterKind::queue};
  platform::PrintServerMemory memory;
  std::string failure;
  server.tool("cupsdisable " + queue);
  ASSERT_TRUE(platform::deliverPrintout(channel, queuePageJob(), failure, memory)) << failure;
  EXPECT_EQ(platform::deliveryNote(channel, memory), "queue office is paused");
  EXPECT_NE(server.tool("lpstat -o " + queue).find(queue + "-1 "), std::string::npos);
  server.tool("cupsenable " + queue);
  ASSERT_TRUE(platform::deliverPrintout(channel, queuePageJob(), failure, memory)) << failure;
  EXPECT_EQ(platform::deliveryNote(channel, memory), "");
}

TEST_F(CupsQueueTest, WithoutADefaultDestinationLpFailsAndUnsetFallsBackToTheTextFile) {
  std::string failure;
  EXPECT_FALSE(platform::deliverPrintout({"", PrinterKind::queue}, queuePageJob(), failure));
  EXPECT_EQ(failure, "No default printer: The print server " + std::string(getenv("CUPS_SERVER")) +
                         " has no default destination");

  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  const bool delivered = platform::deliverPrintout(
      {"mazelograf-printout.txt", PrinterKind::systemDefault}, queuePageJob(), failure);
  std::filesystem::current_path(before);
  EXPECT_TRUE(delivered) << failure;
  EXPECT_EQ(readHostFile("mazelograf-printout.txt"), "the text printout\r\n\x0C\r\n");
}

}  // namespace
