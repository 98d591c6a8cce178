// The background-task point that long loops call at the end of each pass.

#include "platform/background.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>
#include <vector>

namespace tessary::test {
namespace {

class BackgroundPoint : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        platform::SetEventRunObserver([this] { ++runs; });
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        platform::SetEventRunObserver(nullptr);
        TessaryTest::TearDown();
    }
    static void Post(std::function<void()> code)
    {
        QMetaObject::invokeMethod(qApp, std::move(code), Qt::QueuedConnection);
    }
    int runs = 0;
};

TEST_F(BackgroundPoint, EveryPointModeRunsPostedEventsAtTheNextPoint)
{
    platform::SetBackgroundMode(platform::BackgroundMode::EveryPoint);
    std::vector<int> seen;
    for (int pass = 1; pass <= 5; ++pass) {
        Post([&seen, pass] { seen.push_back(pass); });
        EXPECT_EQ(seen.size(), size_t(pass - 1));
        platform::BackgroundTaskPoint();
        EXPECT_EQ(seen.size(), size_t(pass));
    }
    EXPECT_EQ(seen, (std::vector<int> { 1, 2, 3, 4, 5 }));
    EXPECT_EQ(runs, 5);
    // A point with nothing pending still counts as a run.
    platform::BackgroundTaskPoint();
    EXPECT_EQ(runs, 6);
}

TEST_F(BackgroundPoint, ThrottledModeRunsPendingEventsEventuallyButNotAtEveryPass)
{
    platform::SetBackgroundMode(platform::BackgroundMode::Throttled);
    bool delivered = false;
    Post([&] { delivered = true; });
    // Most passes cost a decrement only: the clock is not even read on them.
    for (int pass = 0; pass < 31; ++pass)
        platform::BackgroundTaskPoint();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(delivered);

    // The loop goes on until the point runs events; the bound only keeps a broken point from
    // hanging the suite.
    const QDeadlineTimer guard(30000);
    for (long pass = 0; runs == 0 && !guard.hasExpired(); ++pass)
        platform::BackgroundTaskPoint();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(delivered);
}

TEST_F(BackgroundPoint, ABatchStandsForThatManyPointsAndTellsWhetherEventsRan)
{
    bool delivered = false;
    // While events run at every point, a batch is a single point, so interleavings stay exact.
    platform::SetBackgroundMode(platform::BackgroundMode::EveryPoint);
    EXPECT_EQ(platform::PointBatch(4096), 1u);
    Post([&] { delivered = true; });
    EXPECT_TRUE(platform::BackgroundTaskPoints(1));
    EXPECT_TRUE(delivered);
    EXPECT_EQ(runs, 1);

    platform::SetBackgroundMode(platform::BackgroundMode::Throttled);
    EXPECT_EQ(platform::PointBatch(4096), 4096u);
    delivered = false;
    Post([&] { delivered = true; });
    // 31 points count down as 31 single points would: the clock is not read.
    EXPECT_FALSE(platform::BackgroundTaskPoints(31));
    EXPECT_EQ(runs, 1);
    const QDeadlineTimer guard(30000);
    bool ran = false;
    while (!ran && !guard.hasExpired())
        ran = platform::BackgroundTaskPoints(4096);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(delivered);
    EXPECT_EQ(runs, 2);
}

TEST_F(BackgroundPoint, NestedPointsBeyondTheUserInputLimitStillRunPostedEvents)
{
    platform::SetBackgroundMode(platform::BackgroundMode::EveryPoint);
    // Each posted pass posts the next and runs a point inside itself, as a search started from
    // within a search does.
    const int levels = platform::kMaxUserInputNesting + 3;
    std::vector<int> depths;
    std::function<void()> pass = [&] {
        depths.push_back(platform::BackgroundNestingDepth());
        if (int(depths.size()) < levels) {
            Post(pass);
            platform::BackgroundTaskPoint();
        }
    };
    Post(pass);
    EXPECT_EQ(platform::BackgroundNestingDepth(), 0);
    platform::BackgroundTaskPoint();

    std::vector<int> expected;
    for (int depth = 1; depth <= levels; ++depth)
        expected.push_back(depth);
    EXPECT_EQ(depths, expected);
    EXPECT_EQ(platform::BackgroundNestingDepth(), 0);
    EXPECT_EQ(runs, levels);
}

} // namespace
} // namespace tessary::test
