/*
 * Tests the encoding of JSON sent into the page: to_page_json output, reply objects from
 * encode_reply, the channel delivery script, and the bridge script's use of the host's channel
 * names and self-update flag.
 */
#include "host/bridge/page_json.h"

#include <gtest/gtest.h>

#include <string>

#include "host/bridge/bridge_script.h"

namespace orlenta::host {
namespace {

using nlohmann::json;

// Inert here means printable ASCII only, with no angle brackets or ampersand, so the text cannot
// close a script element or begin markup or an entity.
bool is_inert(const std::string& text) {
  for (const unsigned char c : text) {
    if (c < 0x20 || c > 0x7e || c == '<' || c == '>' || c == '&') return false;
  }
  return true;
}

// The strings cover closing a script tag, breaking out of quotes and escapes, control characters,
// the two line separators, markup and entities, non-ASCII letters and an embedded NUL. The last
// entry is built with an explicit length of 12 so the NUL stays inside it.
const std::string kHostile[] = {
    "</script><script>alert(1)</script>",
    "\"); alert(1); (\"",
    "back\\slash \"quote\" 'single' `tick` ${x}",
    "line\nbreak\r\ttab\b\f",
    "separators \u2028 \u2029 end",
    "<!-- -->& &amp;",
    "Ἐν ἀρχῇ ἦν ὁ λόγος · בְּרֵאשִׁית",
    std::string("nul \0 inside", 12),
};

TEST(PageJson, TextSentIntoThePageIsInertAndRoundTrips) {
  for (const std::string& text : kHostile) {
    const std::string encoded = to_page_json(json{{"value", text}});
    EXPECT_TRUE(is_inert(encoded)) << encoded;
    EXPECT_EQ(json::parse(encoded)["value"], text);
  }
}

TEST(PageJson, InvalidUtf8IsReplacedNotPassedThrough) {
  const std::string encoded = to_page_json(json("bad \xff\xfe end"));
  EXPECT_TRUE(is_inert(encoded));
  // Each of the two invalid bytes comes back as the same three-byte sequence instead of being
  // dropped or copied through.
  EXPECT_EQ(json::parse(encoded), "bad \xEF\xBF\xBD\xEF\xBF\xBD end");
}

TEST(PageJson, RepliesCarryIdAndResultOrError) {
  EXPECT_EQ(encode_reply(4, CommandResult::success("4.7.1")), R"({"id":4,"ok":true,"result":"4.7.1"})");
  // An absent id is written as null, and the angle brackets in the error text become escapes.
  EXPECT_EQ(encode_reply(std::nullopt, CommandResult::failure("No <b>.")),
            R"({"error":"No \u003cb\u003e.","id":null,"ok":false})");
}

TEST(PageJson, ChannelScriptKeepsHostileTextInsideOneLiteral) {
  for (const std::string& text : kHostile) {
    const std::string script = channel_delivery_script(12, json{{"event", text}});
    const std::string head = "window.__ORLENTA_HOST_CHANNEL__(12,";
    ASSERT_TRUE(script.starts_with(head)) << script;
    ASSERT_TRUE(script.ends_with(");")) << script;
    // The literal is the text between the fixed head and the closing ");", and it must parse back
    // to the same object.
    const std::string literal = script.substr(head.size(), script.size() - head.size() - 2);
    EXPECT_TRUE(is_inert(literal)) << literal;
    EXPECT_EQ(json::parse(literal), (json{{"event", text}}));
  }
}

TEST(BridgeScript, UsesTheHostsChannelNames) {
  const std::string script = bridge_script(true);
  EXPECT_NE(script.find("handlers." + std::string(kMessageChannel) + ";"), std::string::npos);
  EXPECT_NE(script.find(std::string(kChannelMarker) + ": id"), std::string::npos);
  EXPECT_NE(script.find("\"" + std::string(kChannelDeliveryGlobal) + "\""), std::string::npos);
  EXPECT_NE(script.find("Object.freeze({ invoke, selfUpdate })"), std::string::npos);
}

TEST(BridgeScript, TellsThePageWhetherTheProgramUpdatesItself) {
  for (const bool self_update : {true, false}) {
    const std::string script = bridge_script(self_update);
    EXPECT_TRUE(script.starts_with("((selfUpdate) => {")) << script.substr(0, 40);
    EXPECT_TRUE(script.ends_with(self_update ? "})(true);\n" : "})(false);\n")) << self_update;
  }
}

}  // namespace
}  // namespace orlenta::host
