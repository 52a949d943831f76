/*
 * Checks which services UtilitiesComposer hands out, which of them two composers share, and that
 * Initialize leaves them in place. Identity is tested by comparing addresses, so an equivalent but
 * separate object would not pass.
 */
#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/file_downloader/file_downloader.h"
#include "sdk/core/utilities/utilities_composer.h"
#include "tests/support/engine_test.h"

namespace {

class UtilitiesComposerTest : public lexiburst::test::EngineTest {};

TEST_F(UtilitiesComposerTest, HandsOutTheDefaultLoggerFactoryAFileDownloaderAndTheSystemClock) {
    // Checked at compile time: the return type must be exactly a const reference to the interface
    // pointer, so exposing the concrete downloader breaks the build.
    static_assert(std::is_same_v<decltype(std::declval<const bfn::UtilitiesComposer&>().FileDownloader()),
                                 const std::shared_ptr<bfn::IFileDownloader>&>,
                  "other modules see the downloader only through its interface");
    bfn::UtilitiesComposer composer;
    EXPECT_EQ(&composer.LoggerFactory(), bfn::LoggerFactory::Default().get());
    ASSERT_NE(composer.FileDownloader(), nullptr);
    // The accessors show only interfaces, so dynamic_cast is used to find the class behind them;
    // another class would give null.
    EXPECT_NE(dynamic_cast<bfn::FileDownloader*>(composer.FileDownloader().get()), nullptr);
    EXPECT_NE(dynamic_cast<bfn::SystemDateTimeProvider*>(&composer.DateTimeProvider()), nullptr);

    bfn::UtilitiesComposer other;
    EXPECT_EQ(&other.LoggerFactory(), &composer.LoggerFactory()) << "one process-wide factory";
    EXPECT_NE(other.FileDownloader(), composer.FileDownloader()) << "each composer makes its own";
}

TEST_F(UtilitiesComposerTest, InitializeDoesNothingBeyondTheConstructor) {
    bfn::UtilitiesComposer composer;
    // This copy of the shared pointer keeps the first downloader alive, so a replacement made by
    // Initialize could not reuse its address and pass for the same object.
    const auto downloader = composer.FileDownloader();
    auto* clock = &composer.DateTimeProvider();
    composer.Initialize();
    EXPECT_EQ(composer.FileDownloader(), downloader);
    EXPECT_EQ(&composer.DateTimeProvider(), clock);
}

}  // namespace
