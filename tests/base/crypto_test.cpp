/*
 * Checks the encodings, digests, ciphers, signatures and compression against known results, and
 * then against damaged input. Most tests pair a round trip or a fixed vector with inputs that must
 * be refused, and name the error type expected.
 */
#include "orvane/base/compression/gzip.h"
#include "orvane/base/crypto/aes.h"
#include "orvane/base/crypto/digest.h"
#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/public_key.h"
#include "orvane/base/crypto/random_bytes.h"
#include "orvane/base/errors.h"

#include "support/expect_error.h"
#include "support/temp_folder.h"

namespace Orvane {
namespace {

TEST(Encoding, ReadsAndWritesThePublishedExamplesAndRefusesBrokenText) {
    // The last pair covers both special characters: FB FF splits into the six-bit values 62, 63
    // and 60, written "+", "/" and "8".
    for (const auto& [bytes, text] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF", "+/8="}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Blanks are skipped even between the padding signs, which leaves "Zm9vZg==", that is "foo"
    // and "f".
    EXPECT_EQ(Base64::Decode(" Zm\t9v\r\nZg= =\n"), "foof");
    // Missing, early or misplaced padding, data after padding, the URL alphabet's "-" and a
    // non-ASCII letter.
    for (const auto* text :
         {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9-", "Zm\xC3\xA9"}) {
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
    }
    // Either case is read, but lower case is written.
    EXPECT_EQ(Hex::Encode(Hex::Decode("00aBFf")), "00abff");
    for (const auto* text : {"a", "0g"}) EXPECT_THROW(Hex::Decode(text), FormatError);
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(Hex::Encode(Digest::Of(DigestKind::Md5, "abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex::Encode(Pbkdf2(DigestKind::Sha1, "password", "salt", 4096, 20)),
              "4b007901b765489abead49d926f721d065a429c1");

    const Testing::TempFolder folder;
    EXPECT_EQ(Sha256HexOfFile(folder.Write("million", std::string(1'000'000, 'a'))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");

    // Finish must leave the digest ready for a new message, so "stale" may not affect the next
    // result. Adding in pieces equals adding at once.
    Digest digest;
    digest.Add("stale");
    digest.Finish();
    digest.Add("a");
    digest.Add("bc");
    EXPECT_EQ(Hex::Encode(digest.Finish()), Sha256Hex("abc"));
}

TEST(Aes, GcmNoticesEveryChangeAndNeverRepeatsItself) {
    const auto key = RandomBytes(32);
    const auto sealed = Aes::EncryptGcm(key, "gold: 12", "header");
    EXPECT_EQ(Aes::DecryptGcm(key, sealed, "header"), "gold: 12");
    EXPECT_EQ(Aes::DecryptGcm(key, Aes::EncryptGcm(key, "")), "");
    // The same key, text and header must seal differently each time.
    EXPECT_NE(Aes::EncryptGcm(key, "gold: 12", "header"), sealed);

    EXPECT_THROW(Aes::DecryptGcm(key, sealed, "other"), CryptoError);
    EXPECT_THROW(Aes::DecryptGcm(RandomBytes(32), sealed, "header"), CryptoError);
    // A key of the wrong length is a caller's mistake, so it is told apart from data that fails to
    // authenticate.
    EXPECT_THROW(Aes::DecryptGcm("short", sealed), ArgumentError);
    // Flips one bit in every byte and tries every shorter length, including the empty one.
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        auto changed = sealed;
        changed[at] ^= 1;
        EXPECT_THROW(Aes::DecryptGcm(key, changed, "header"), CryptoError);
        EXPECT_THROW(Aes::DecryptGcm(key, sealed.substr(0, at), "header"), CryptoError);
    }
}

TEST(Ed25519, SignsAsPublishedAndVerifiesOnlyTheGenuine) {
    const auto key =
        Hex::Decode("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb");
    const auto publicKey = Ed25519::PublicKeyOf(key);
    const auto signature = Ed25519::Sign(key, "r");
    // Ed25519 signatures are deterministic, so a fixed beginning can be expected.
    EXPECT_THAT(Hex::Encode(signature), testing::StartsWith("92a009a9f0d4cab8720e820b5f642540"));

    EXPECT_TRUE(Ed25519::Verify(publicKey, "r", signature));
    EXPECT_FALSE(Ed25519::Verify(publicKey, "s", signature));
    // An empty signature or key gives false and does not throw.
    EXPECT_FALSE(Ed25519::Verify(publicKey, "r", ""));
    EXPECT_FALSE(Ed25519::Verify("", "r", signature));
    EXPECT_FALSE(Ed25519::Verify(Ed25519::GenerateKeyPair().publicKey, "r", signature));
}

TEST(Gzip, ReadsEveryMemberAndRefusesDamagedOrOversizedStreams) {
    // Half hardly compresses and half compresses very well.
    const auto bytes = RandomBytes(100'000) + std::string(100'000, 'a');
    // Joined members read as one stream, and the empty one in the middle adds nothing.
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(bytes) + Gzip::Compress("") + Gzip::Compress("!")),
              bytes + "!");
    EXPECT_ERROR(Gzip::Decompress(Gzip::Compress(bytes), 1000), FormatError, "more than 1000");

    auto stream = Gzip::Compress("some text");
    for (std::size_t size = 0; size < stream.size(); ++size) {
        EXPECT_THROW(Gzip::Decompress(stream.substr(0, size)), FormatError);
    }
    EXPECT_THROW(Gzip::Decompress(stream + "junk"), FormatError);
    // After a plain ten-byte gzip header, index 12 lies within the compressed data.
    stream[12] ^= 1;
    EXPECT_THROW(Gzip::Decompress(stream), FormatError);
}

}  // namespace
}  // namespace Orvane
