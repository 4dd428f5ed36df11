/*
 * Checks the ciphers, checksums and compression first alone and then combined into protected
 * files. A protected file is the text gzipped, put into Base64, encrypted and put into Base64
 * again, and the openssl test compares that chain with standard command line tools in both
 * directions. The file tests share one pass phrase, set in the current settings, and a temporary
 * folder each. Damaged input has to end in an error and not in wrong text.
 */
#include "orvane/base/crypto/encoding.h"
#include "orvane/core/compression/compress_util.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/security/checksums.h"
#include "orvane/core/security/ciphers.h"
#include "orvane/core/security/file_protection_util.h"
#include "orvane/engine/host/settings.h"

#include "support/log_capture.h"
#include "support/shell.h"

namespace Orvane::Core {
namespace {

using namespace testing;
using namespace Testing;

using namespace FileProtectionUtil;

TEST(Ciphers, EachPassPhraseHasItsOwnKey) {
    const auto first = SHA256Util::Encrypt("秘密", "one"),
               second = SHA256Util::Encrypt("秘密", "two");
    EXPECT_NE(first, second);
    EXPECT_EQ(SHA256Util::Decrypt(second, "two"), "秘密");
    EXPECT_THROW(SHA256Util::Decrypt(first, "two"), CryptoError);
    EXPECT_EQ(AESUtil::AesDecrypt(AESUtil::AesEncrypt("秘密", "one"), "one"), "秘密");
    EXPECT_EQ(AESUtil::AesEncrypt("", "one"), "");
    EXPECT_THROW(AESUtil::AesDecrypt("no Base64!", "one"), FormatError);
}

TEST(Ciphers, RsaAndXorUndoThemselves) {
    std::string publicKey, privateKey;
    RSAUtil::GenerateKeyPair(publicKey, privateKey);
    EXPECT_EQ(RSAUtil::Decrypt(RSAUtil::Encrypt("秘密", publicKey), privateKey), "秘密");
    // The key is valid Base64 but holds no key, so the error comes from the cipher and not from
    // the decoding.
    EXPECT_THROW(RSAUtil::Encrypt("text", "AAAA"), CryptoError);

    // A space is 0x20, the bit in which small and capital letters differ: 0x61 ^ 0x20 = 0x41. An
    // empty key leaves the text as it is.
    EXPECT_EQ(XORUtil::Xor("abc", " "), "ABC");
    EXPECT_EQ(XORUtil::Xor("abc", ""), "abc");
    // The second key turns letters into halves of surrogate pairs.
    for (const auto* key : {"ka", "😀"})
        EXPECT_EQ(XORUtil::Xor(XORUtil::Xor("a中😀z", key), key), "a中😀z");
}

TEST(Checksums, MatchKnownValues) {
    EXPECT_EQ(Crc16Util::CalculateCrc16("123456789"), 0x374B);
    // Without any bytes the start value comes back unchanged.
    EXPECT_EQ(Crc16Util::CalculateCrc16(""), 0xFFFF);
    const TempFolder folder;
    const auto* digest = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
    EXPECT_TRUE(FileUtil::IsIntegrity(folder.Write("a", "abc"), digest));
    EXPECT_FALSE(FileUtil::IsIntegrity(folder.Write("a", "abd"), digest));
    EXPECT_FALSE(FileUtil::IsIntegrity(folder / "missing", digest));
}

class ProtectedFile : public Test {
protected:
    // The calls in these tests pass no phrase of their own, so it must be set before they run.
    ProtectedFile() { Settings::Current().passPhrase = "open sesame"; }

    const std::string json = R"({"title":"你好"})";
    const TempFolder folder;
};

TEST_F(ProtectedFile, PassesBothWaysWithGzipBase64AndOpenssl) {
    // 32 hex digits of the hash are 16 bytes, the size of an AES-128 key.
    const std::string cipher =
        "openssl enc -aes-128-ecb -K $(printf 'open sesame' | sha256sum | cut -c1-32)";
    folder.Write("plain", json);
    // The three bytes printed first are the UTF-8 byte order mark. They and the final newline stay
    // outside the encryption.
    ASSERT_TRUE(Shell(folder, R"((printf '\357\273\277'; gzip -c plain | base64 -w0 | )" + cipher +
                                  " | base64 -w0; echo) > theirs"));
    EXPECT_EQ(DeEncrypt(EncryptType::SHA256, folder.Read("theirs")), json);

    ASSERT_TRUE(EncryptAndWriteToFile(EncryptType::SHA256, json, folder / "ours"));
    EXPECT_THAT(folder.Read("ours"), AllOf(StartsWith("\xEF\xBB\xBF"), EndsWith("\n")));
    EXPECT_EQ(std::ranges::count(folder.Read("ours"), '\n'), 1);
    // Reading starts at byte 4, behind the mark. The unpacked text is compared rather than the
    // files, as two gzip writers need not produce the same bytes.
    EXPECT_TRUE(Shell(folder, "tail -c+4 ours | base64 -d | " + cipher +
                                  " -d | base64 -d | gzip -d | cmp - plain"));
}

TEST_F(ProtectedFile, DamageAndTheWrongKindRaiseErrors) {
    EXPECT_EQ(DeEncrypt(EncryptType::AES, Encrypt(EncryptType::AES, "")), "");
    EXPECT_THROW(DeEncrypt(EncryptType::SHA256, Encrypt(EncryptType::AES, json)), Error);
    const auto text = Encrypt(EncryptType::SHA256, json);
    // Cuts the text at every length, from nothing to one character short. Which stage notices
    // depends on the cut, so any kind of Error will do.
    for (std::size_t size = 0; size < text.size(); ++size) {
        EXPECT_THROW(DeEncrypt(EncryptType::SHA256, text.substr(0, size)), Error) << size;
    }
    const auto stream = GZipUtil::Compress(json);
    for (std::size_t size = 0; size < stream.size(); ++size) {
        EXPECT_THROW(GZipUtil::Decompress(stream.substr(0, size)), FormatError) << size;
    }
    // The string helper takes an empty text for an empty result, whereas the loop above has
    // Decompress refuse an empty stream.
    EXPECT_EQ(GZipUtil::GZipDecompressString(""), "");
}

TEST_F(ProtectedFile, SuccessIsLoggedOnlyWhenTheWriteSucceeded) {
    LogUtil::Open();
    const LogCapture log;
    // The folder does not exist, so the write fails: it returns false and logs one error, with no
    // success line.
    EXPECT_FALSE(EncryptAndWriteToFile(EncryptType::SHA256, json, folder / "missing/file"));
    EXPECT_TRUE(EncryptAndWriteToFile(EncryptType::SHA256, json, folder / "file"));
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("文件写入异常："),
                                         HasSubstr("加密文件成功：" + folder / "file")));
}

}  // namespace
}  // namespace Orvane::Core
