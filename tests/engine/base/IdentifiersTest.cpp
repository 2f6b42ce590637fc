/*
 * Tests version 4 GUIDs drawn from a given Random, and the parsing of URL queries. Two equally
 * seeded generators must yield the same ids, so NewGuid may use no other source of chance. Query
 * lookups ignore case and see decoded values.
 */
#include "engine/base/Guid.h"
#include "engine/base/Random.h"
#include "engine/base/UrlQuery.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;

TEST(Guid, LowerCaseVersionFourFromTheGivenGenerator) {
    Random a(1), b(1);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = NewGuid(a);
        ASSERT_TRUE(IsGuid(id)) << id;
        EXPECT_EQ(id[14], '4');
        // This digit carries the variant, whose top bits are 10, leaving 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos);
        EXPECT_EQ(id, NewGuid(b));
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
    // The right length of 36 but no hyphens; the next one ends in a letter that is not
    // hexadecimal.
    EXPECT_FALSE(IsGuid("0123456789abcdef0123456789abcdef0123"));
    EXPECT_FALSE(IsGuid("01234567-89ab-4def-8123-456789abcdeg"));
}

TEST(UrlQuery, DecodesAndJoinsRepeatedNames) {
    // Five pairs become four entries, since Gift and gift merge under the first spelling.
    const UrlQuery q = UrlQuery::FromUrl("greenstripe://open?Gift=coins&amount=50&gift=hat%20red&msg=a+b%2Cc&flag#top");
    EXPECT_EQ(q.Get("GIFT"), "coins,hat red");
    EXPECT_EQ(q.Get("amount"), "50");
    EXPECT_EQ(q.Get("msg"), "a b,c");
    EXPECT_EQ(q.Get("flag"), "");
    EXPECT_FALSE(q.Has("top"));
    ASSERT_EQ(q.Entries().size(), 4u);
    EXPECT_EQ(q.Entries()[0].first, "Gift");

    // Broken percent escapes stay as they were written.
    EXPECT_EQ(UrlQuery::Parse("?x=%zz&y=%4").Get("x"), "%zz");
    EXPECT_EQ(UrlQuery::Parse("?x=%zz&y=%4").Get("y"), "%4");
    EXPECT_TRUE(UrlQuery::FromUrl("no-query-here").Entries().empty());
    EXPECT_EQ(UrlDecode("%E2%82%AC+5"), "\xE2\x82\xAC 5");
}
