// The header collection: names without regard to case, repeats under counter names.

#include "update/internet_headers.h"

#include <gtest/gtest.h>

namespace tessary::update {
namespace {

TEST(InternetHeaders, RepeatsSetAndDelete)
{
    InternetHeaders headers;
    headers.AppendHeader("Accept", "*/*");
    headers.AppendHeader("X-Rep", "a");
    headers.AppendHeader("x-rep", "b");
    headers.AppendHeader("X-REP", "c");
    EXPECT_EQ(headers.NameCount("x-REP"), 3);
    EXPECT_EQ(headers.Value("X-Rep"), "a");
    EXPECT_EQ(headers.Value("X-Rep:1"), "b");
    EXPECT_EQ(headers.Value("x-rep:2"), "c");
    EXPECT_EQ(headers.Value("X-Rep:3"), "");
    EXPECT_EQ(headers.Value("Missing"), "");

    // A counter name removes that one repeat; the later ones move up.
    headers.Delete("X-Rep:1");
    EXPECT_EQ(headers.NameCount("X-Rep"), 2);
    EXPECT_EQ(headers.Value("X-Rep:1"), "c");

    headers.SetHeader("x-rep", "one");
    EXPECT_EQ(headers.NameCount("X-Rep"), 1);
    EXPECT_EQ(headers.Value("X-Rep"), "one");
    // SetHeader puts the header last, after those that stay.
    ASSERT_EQ(headers.Headers().size(), 2u);
    EXPECT_EQ(headers.Headers()[0].name, "Accept");

    headers.Delete("ACCEPT");
    headers.Delete("Missing");
    EXPECT_EQ(headers.NameCount("Accept"), 0);
    EXPECT_EQ(headers.Headers().size(), 1u);
}

} // namespace
} // namespace tessary::update
