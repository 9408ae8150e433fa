/*
 * Tests the minisign-format updater code: parsing public keys, secret keys and signatures,
 * verifying bytes against a key, and signing with generated key pairs. Vectors made by the
 * minisign tool show the parser and verifier read its output, and round trips through
 * generate_key_pair, sign and the parsers show signer and verifier agree. Failure cases pin the
 * messages verify returns for a foreign key, a mismatched key id and an altered trusted comment,
 * and signed_version's reading of a version from the trusted comment.
 */
#include "host/updater/minisign.h"

#include <gtest/gtest.h>

#include "host/updater/base64.h"
#include "host/updater/minisign_signer.h"

namespace orlenta::updater {
namespace {

// Views the text's bytes without copying, so the span is valid only while the text's storage is.
std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Published test vectors of the minisign tool itself: one key, a legacy and a prehashed
// signature of the four bytes "test".
constexpr std::string_view kVectorKey =
    "untrusted comment: minisign public key E7620F1842B4E81F\n"
    "RWQf6LRCGA9i53mlYecO4IzT51TGPpvWucNSCh1CBM0QTaLn73Y7GFO3\n";
constexpr std::string_view kVectorLegacySignature =
    "untrusted comment: signature from minisign secret key\n"
    "RWQf6LRCGA9i59SLOFxz6NxvASXDJeRtuZykwQepbDEGt87ig1BNpWaVWuNrm73YiIiJbq71Wi+dP9eKL8OC351vwIasSSbXxwA=\n"
    "trusted comment: timestamp:1555779966\tfile:test\n"
    "QtKMXWyYcwdpZAlPF7tE2ENJkRd1ujvKjlj1m9RtHTBnZPa5WKU5uWRs5GoP5M/VqE81QFuMKI5k/SfNQUaOAA==\n";
constexpr std::string_view kVectorPrehashedSignature =
    "untrusted comment: signature from minisign secret key\n"
    "RUQf6LRCGA9i559r3g7V1qNyJDApGip8MfqcadIgT9CuhV3EMhHoN1mGTkUidF/z7SrlQgXdy8ofjb7bNJJylDOocrCo8KLzZwo=\n"
    "trusted comment: timestamp:1556193335\tfile:test\n"
    "y/rUw2y8/hOUYjZU71eHp/Wo1KZ40fGy2VJEDl34XMJM+TX48Ss/17u3IvIfbVR1FkZZSNCisQbuQY+bHwhEBg==\n";

TEST(Minisign, VerifiesTheMinisignToolsOwnSignatures) {
  auto key = parse_public_key_file(kVectorKey);
  ASSERT_TRUE(key) << key.status().message();
  // The id prints as upper-case hex, matching the id written in the key file's untrusted comment.
  EXPECT_EQ(key_id_hex(key->key_id), "E7620F1842B4E81F");
  for (auto text : {kVectorLegacySignature, kVectorPrehashedSignature}) {
    auto signature = parse_signature(text);
    ASSERT_TRUE(signature) << signature.status().message();
    EXPECT_TRUE(verify(*key, *signature, bytes_of("test")).is_ok());
    // Changing one letter of the message must make both signature forms fail.
    EXPECT_FALSE(verify(*key, *signature, bytes_of("Test")).is_ok());
  }
  // The algorithm comes from the leading bytes of the signature line.
  EXPECT_EQ(parse_signature(kVectorLegacySignature)->algorithm, SignatureAlgorithm::legacy);
  EXPECT_EQ(parse_signature(kVectorPrehashedSignature)->algorithm, SignatureAlgorithm::prehashed);
}

TEST(Minisign, TakesTheKeyAndSignatureAsOneBase64Text) {
  // The setting is the whole key file, comment lines included, encoded as base64; parse_signature
  // likewise accepts a signature file in base64.
  auto setting = base64_encode(bytes_of(kVectorKey));
  auto key = parse_public_key_setting(setting);
  ASSERT_TRUE(key);
  auto signature = parse_signature(base64_encode(bytes_of(kVectorPrehashedSignature)));
  ASSERT_TRUE(signature);
  EXPECT_TRUE(verify(*key, *signature, bytes_of("test")).is_ok());
}

TEST(Minisign, SignsWhatItVerifiesAndTheKeySettingHas152Characters) {
  auto pair = generate_key_pair();
  auto setting = public_key_setting(pair.public_key);
  // The settings test of the program checks its configured key against this same length.
  EXPECT_EQ(setting.size(), 152u);
  auto key = parse_public_key_setting(setting);
  ASSERT_TRUE(key);
  for (auto algorithm : {SignatureAlgorithm::prehashed, SignatureAlgorithm::legacy}) {
    auto signature = parse_signature(sign(pair, bytes_of("installer"), "timestamp:1\tfile:orlenta", algorithm));
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->algorithm, algorithm);
    EXPECT_TRUE(verify(*key, *signature, bytes_of("installer")).is_ok());
  }
}

TEST(Minisign, RefusesAnotherKeyAWrongKeyIdAndAnAlteredTrustedComment) {
  auto pair = generate_key_pair();
  auto other = generate_key_pair();
  auto message = bytes_of("installer");

  auto by_other = *parse_signature(sign(other, message, "c"));
  by_other.key_id = pair.public_key.key_id;  // same id, other key: only the signature can tell
  auto status = verify(pair.public_key, by_other, message);
  // With the id forced to match, verification reaches the signature bytes and reports a content
  // mismatch.
  EXPECT_EQ(status.message(), "The update's signature does not match the downloaded file.");

  auto wrong_id = pair;
  // Flipping one bit of the signing copy's key id makes the signature name a key other than the
  // verifying one; the message then names that key, so only its start is compared.
  wrong_id.public_key.key_id[0] ^= 1;
  status = verify(pair.public_key, *parse_signature(sign(wrong_id, message, "c")), message);
  EXPECT_TRUE(status.message().starts_with("The update is signed with key ")) << status.message();

  auto altered = *parse_signature(sign(pair, message, "timestamp:1"));
  // The signature over the message itself stays valid, so only the trusted comment's own check can
  // fail.
  altered.trusted_comment = "timestamp:2";
  status = verify(pair.public_key, altered, message);
  EXPECT_EQ(status.message(), "The update signature's trusted comment does not verify.");
}

TEST(Minisign, RefusesMalformedKeysAndSignatures) {
  EXPECT_EQ(parse_public_key_setting("").status().message(), "No update public key was configured for this build.");
  EXPECT_FALSE(parse_public_key_setting("not base64!"));
  // A key line without its untrusted comment line is refused.
  EXPECT_FALSE(parse_public_key_file("RWQf6LRCGA9i53mlYecO4IzT51TGPpvWucNSCh1CBM0QTaLn73Y7GFO3\n"));
  // A key line cut short is refused.
  EXPECT_FALSE(parse_public_key_file("untrusted comment: x\nRWQf6LRCGA9i53mlYecO4IzT51TG\n"));

  std::string damaged(kVectorPrehashedSignature);
  damaged.replace(damaged.find("RUQf"), 4, "RXQf");  // unknown algorithm bytes
  EXPECT_FALSE(parse_signature(damaged));
  // 120 characters end inside the signature line, before the trusted comment.
  EXPECT_FALSE(parse_signature(kVectorPrehashedSignature.substr(0, 120)));
  EXPECT_FALSE(parse_signature(""));
}

TEST(Minisign, ReadsTheSignedVersionFromTheTrustedComment) {
  struct Case {
    std::string comment;
    std::optional<std::string> version;  // nullopt: no usable version
  };
  // A version counts only when exactly one tab-separated item starts with "version:" and holds a
  // full semantic version; an empty, partial, repeated or embedded one yields nullopt.
  const Case cases[] = {
      {release_trusted_comment(1, "orlenta", "4.8.0"), "4.8.0"},
      {"version:5.0.0-rc.1", "5.0.0-rc.1"},
      {"timestamp:1\tfile:orlenta\thashed", std::nullopt},
      {"timestamp:1\tversion:\thashed", std::nullopt},
      {"timestamp:1\tversion:4.8\thashed", std::nullopt},
      {"version:4.8.0\tversion:4.6.0", std::nullopt},
      {"file:version:4.8.0", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    Signature signature;
    signature.trusted_comment = c.comment;
    const auto version = signed_version(signature);
    EXPECT_EQ(version.has_value(), c.version.has_value()) << c.comment;
    if (version && c.version) {
      // Compared by precedence with compare rather than as text.
      EXPECT_TRUE(compare(*version, *parse_semver(*c.version)) == 0) << c.comment;
    }
  }
}

TEST(Minisign, SecretKeyFileRoundTrips) {
  auto pair = generate_key_pair();
  // Writing the pair as a secret key file and reading it back must restore the id and both keys.
  auto read = parse_secret_key_file(secret_key_file(pair));
  ASSERT_TRUE(read) << read.status().message();
  EXPECT_EQ(read->public_key.key_id, pair.public_key.key_id);
  EXPECT_EQ(read->public_key.key, pair.public_key.key);
  EXPECT_EQ(read->secret_key, pair.secret_key);
}

}  // namespace
}  // namespace orlenta::updater
