/*
 * Checks the MD5, DES and RSA helpers and the key settings against published digests, reference
 * ciphertexts and round trips. The DES and RSA helpers are reached through GetInstance and keep
 * their keys between calls, so a key set in one test is still there in the next, and each test
 * first sets or loads what it needs. Keys travel from a JSON file through CryptoKeySettings into
 * both helpers by Apply. The last test changes keys while other threads use them.
 */
#include "baselib/CErrCode.h"
#include "baselib/CryptoKeySettings.h"
#include "baselib/DESCryptoHelper.h"
#include "baselib/MD5Helper.h"
#include "baselib/RSACryptoHelper.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Vantor::Base::Crypto::CryptoKeySettings;
using Vantor::Base::Crypto::DESCryptoHelper;
using Vantor::Base::Crypto::RSACryptoHelper;
using Vantor::Base::ErrCode::CErrCode;
using Vantor::Base::MD5API::MD5Helper;

namespace {

std::vector<uint8_t> AsBytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Reads two digits at a time. The bound i + 1 drops a single digit left at the end, and std::stoi
// throws on a pair that does not start as a number.
std::vector<uint8_t> Hex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// The text must describe at most eight bytes, because std::copy does not look at the size of the
// array. A shorter text leaves zeros at the end.
std::array<uint8_t, 8> Block(const std::string& hex) {
    auto v = Hex(hex);
    std::array<uint8_t, 8> a{};
    std::copy(v.begin(), v.end(), a.begin());
    return a;
}

const std::string kKeyFile = std::string(VESTRO_RESOURCES_DIR) + "/Crypto/default-keys.json";

// EXPECT_TRUE records a failed load but does not stop the test, so the caller then goes on with
// whatever the struct holds.
CryptoKeySettings DefaultKeys() {
    CryptoKeySettings keys;
    EXPECT_TRUE(CryptoKeySettings::LoadFile(kKeyFile, keys));
    return keys;
}

// Gives each test its own folder under the system's temporary path and removes it afterwards. The
// random number in the name keeps runs at the same time apart.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vestro-md5-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
    }
    void TearDown() override {
        // With an error_code, a folder that cannot be removed does not raise a filesystem
        // exception out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void Write(const std::string& rel, const std::string& bytes) const {
        // std::ofstream creates a file but not its folders, so the parents have to exist first.
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel, std::ios::binary) << bytes;
    }
    fs::path root_;
};

TEST(MD5Helper, Rfc1321TestSuite) {
    const std::pair<const char*, const char*> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite) EXPECT_EQ(MD5Helper::ToHex(MD5Helper::ComputeMd5(AsBytes(text))), digest);
    // The bytes 0x00 and 0x0f show that a leading zero is kept, so each byte gives two digits.
    EXPECT_EQ(MD5Helper::ToHex({0x00, 0x0f, 0xab}), "000fab");
}

TEST_F(TempDir, FileAndFolderDigests) {
    std::string md5 = "junk";
    Write("one/abc.txt", "abc");
    EXPECT_EQ(MD5Helper::BuildFileMd5((root_ / "one/abc.txt").string(), md5), 0);
    EXPECT_EQ(md5, "900150983cd24fb0d6963f7d28e17f72");
    // Larger than one read block.
    Write("big.bin", std::string(200000, 'x'));
    EXPECT_EQ(MD5Helper::BuildFileMd5((root_ / "big.bin").string(), md5), 0);
    EXPECT_EQ(md5, MD5Helper::ToHex(MD5Helper::ComputeMd5(std::vector<uint8_t>(200000, 'x'))));

    // md5 still holds the digest of big.bin here, so the empty text after the call shows that a
    // failure clears the output.
    EXPECT_EQ(MD5Helper::BuildFileMd5((root_ / "missing").string(), md5), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
    EXPECT_EQ(md5, "");
    // A folder given where a file is expected is reported as a file that was not found.
    EXPECT_EQ(MD5Helper::BuildFileMd5((root_ / "one").string(), md5), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
    EXPECT_EQ(MD5Helper::BuildFileMd5("", md5), CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR);

    // The folder digest is the digest of the file digests' text.
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5((root_ / "one").string(), md5), 0);
    // With one file in the folder the joined text is just its 32 hex digits. The result is
    // therefore the MD5 of those characters, not of the 16 raw digest bytes and not of the file's
    // content.
    EXPECT_EQ(md5, MD5Helper::ToHex(MD5Helper::ComputeMd5(AsBytes("900150983cd24fb0d6963f7d28e17f72"))));
    // A tree that holds folders but no files adds no digest text, so the result is the MD5 of
    // empty input.
    fs::create_directories(root_ / "empty/inner");
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5((root_ / "empty").string(), md5), 0);
    EXPECT_EQ(md5, "d41d8cd98f00b204e9800998ecf8427e");
    // A file that cannot be read is skipped.
    fs::create_directories(root_ / "broken");
    // The link's target does not exist, so it cannot be opened. As the only entry in the folder it
    // leaves nothing to digest, and the call still succeeds.
    fs::create_symlink(root_ / "nowhere", root_ / "broken/link");
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5((root_ / "broken").string(), md5), 0);
    EXPECT_EQ(md5, "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5((root_ / "missing").string(), md5), CErrCode::ERR_ASSET_FOLDER_NOTEXIST);
    EXPECT_EQ(md5, "");
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5("", md5), CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR);
}

TEST(DESCryptoHelper, PublishedVectors) {
    // FIPS 81, CBC mode example (the padding block after the 24 bytes is ours).
    auto ct = DESCryptoHelper::TransformCbc(Block("0123456789abcdef"), Block("1234567890abcdef"),
                                            AsBytes("Now is the time for all "), true);
    // The 24 input bytes fill three blocks and padding adds a fourth, giving 32. The assertion
    // also guards the begin() + 24 below.
    ASSERT_EQ(ct.size(), 32u);
    EXPECT_EQ(MD5Helper::ToHex(std::vector<uint8_t>(ct.begin(), ct.begin() + 24)),
              "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    EXPECT_EQ(DESCryptoHelper::TransformCbc(Block("0123456789abcdef"), Block("1234567890abcdef"), ct, false),
              AsBytes("Now is the time for all "));
    // The classic single-block answer; a zero IV makes the first CBC block a plain DES block.
    auto one = DESCryptoHelper::TransformCbc(Block("133457799bbcdff1"), Block("0000000000000000"),
                                             Hex("0123456789abcdef"), true);
    // Only the first eight bytes are compared, because the input fills a whole block and a padding
    // block follows it.
    EXPECT_EQ(MD5Helper::ToHex(std::vector<uint8_t>(one.begin(), one.begin() + 8)), "85e813540f0ab405");
}

TEST(DESCryptoHelper, KeyTextIsKeyAndIv) {
    auto* des = DESCryptoHelper::GetInstance();
    // The helper holds on to its key, so it must be set before the first call here.
    des->KeyValue("12345678");
    std::vector<uint8_t> out;
    // Reference values from the openssl command-line tool with key and IV 3132333435363738.
    EXPECT_EQ(des->Encrypt(AsBytes("hello"), out), 0);
    EXPECT_EQ(MD5Helper::ToHex(out), "b31a98651ab0abe4");
    // Empty input still gives one block made of padding alone. Decrypting it must replace the 1
    // already in back with an empty result.
    EXPECT_EQ(des->Encrypt({}, out), 0);
    EXPECT_EQ(MD5Helper::ToHex(out), "4431cc0267954866");
    std::vector<uint8_t> back{1};
    EXPECT_EQ(des->Decrypt(out, back), 0);
    EXPECT_TRUE(back.empty());

    for (size_t n : {1u, 7u, 8u, 9u, 16u, 100u}) {
        std::vector<uint8_t> data(n, 0x5A);
        EXPECT_EQ(des->Encrypt(data, out), 0);
        // Padding adds one to eight bytes, so input that ends on a block boundary grows by a full
        // block: 7 bytes give 8, 8 give 16 and 100 give 104.
        EXPECT_EQ(out.size(), (n / 8 + 1) * 8) << n;
        EXPECT_EQ(des->Decrypt(out, back), 0);
        EXPECT_EQ(back, data);
    }

    // An empty key is answered with an error code and an emptied output, while a key of the wrong
    // length or a weak one throws. Callers have to be ready for both kinds of failure.
    des->KeyValue("");
    out = {1};
    EXPECT_EQ(des->Encrypt(AsBytes("x"), out), CErrCode::ERR_BASE_DES_PARAMETER_ERROR);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(des->Decrypt(AsBytes("12345678"), out), CErrCode::ERR_BASE_DES_PARAMETER_ERROR);
    des->KeyValue("1234567");
    EXPECT_THROW(des->Encrypt(AsBytes("x"), out), std::runtime_error);
    // Leaving out the parity bits, this key is all zeros, and with such a key DES encryption and
    // decryption are the same operation.
    des->KeyValue(std::string(8, '\x01'));
    EXPECT_THROW(des->Encrypt(AsBytes("x"), out), std::runtime_error);  // a weak key

    des->KeyValue("12345678");
    // Ten bytes are not a multiple of the 8-byte block, so this cannot be a whole ciphertext.
    EXPECT_THROW(des->Decrypt(std::vector<uint8_t>(10, 0), out), std::runtime_error);
    // This is the ciphertext of empty input from above with its last byte changed from 66 to 67,
    // so the block no longer decrypts to valid padding.
    EXPECT_THROW(des->Decrypt(Hex("4431cc0267954867"), out), std::runtime_error);  // padding breaks

    EXPECT_EQ(des->GenerateKey(), 0);
    const std::string key = des->KeyValue();
    ASSERT_EQ(key.size(), 8u);
    // Characters up to 127 take one byte each in ASCII and in UTF-8, so a generated key stays 8
    // bytes long as text.
    for (char c : key) EXPECT_LE(static_cast<unsigned char>(c), 127);
    EXPECT_EQ(des->Encrypt(AsBytes("round trip"), out), 0);
    EXPECT_EQ(des->Decrypt(out, back), 0);
    EXPECT_EQ(back, AsBytes("round trip"));
}

TEST(RSACryptoHelper, DefaultKeysAndBlockLimits) {
    CryptoKeySettings keys = DefaultKeys();
    EXPECT_EQ(keys.desKey.size(), 8u);
    // The lengths follow from 1024-bit keys. In the public text the 128-byte modulus takes 172
    // base-64 characters, the exponent 4 and the tags 67, which makes 243. The private text
    // continues with further numbers and their tags up to 915.
    EXPECT_EQ(keys.rsaPrivateKey.size(), 915u);
    EXPECT_EQ(keys.rsaPublicKey.size(), 243u);
    EXPECT_NE(keys.rsaPublicKey.find("<Exponent>EQ==</Exponent>"), std::string::npos);  // 17
    // Apply passes the texts on to the helpers, which the next line confirms for DES.
    keys.Apply();
    EXPECT_EQ(DESCryptoHelper::GetInstance()->KeyValue(), keys.desKey);

    auto* rsa = RSACryptoHelper::GetInstance();
    std::vector<uint8_t> a, b, back;
    // PKCS #1 v1.5 padding needs at least 11 bytes of the 128-byte block, so 117 bytes is the
    // longest input and the 118 tried below is refused.
    const std::vector<uint8_t> data(117, 0x42);
    EXPECT_EQ(rsa->Encrypt(data, a), 0);
    EXPECT_EQ(a.size(), 128u);
    EXPECT_EQ(rsa->Encrypt(data, b), 0);
    EXPECT_NE(a, b);  // random padding
    EXPECT_EQ(rsa->Decrypt(a, back), 0);
    EXPECT_EQ(back, data);
    EXPECT_EQ(rsa->Decrypt(b, back), 0);
    EXPECT_EQ(back, data);
    // Empty input is valid: it encrypts to padding alone and comes back empty.
    EXPECT_EQ(rsa->Encrypt({}, a), 0);
    EXPECT_EQ(rsa->Decrypt(a, back), 0);
    EXPECT_TRUE(back.empty());
    // The old content shows that a refused call empties its output.
    a = {1};
    EXPECT_EQ(rsa->Encrypt(std::vector<uint8_t>(118, 0x42), a), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
    EXPECT_TRUE(a.empty());
    // The first input has the right length but was not made with this key, and the second is too
    // short. Both give the same code, where the DES helper would throw for bad ciphertext.
    EXPECT_EQ(rsa->Decrypt(std::vector<uint8_t>(128, 0x01), back), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
    EXPECT_EQ(rsa->Decrypt(std::vector<uint8_t>(5, 0x01), back), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);

    // b was decrypted successfully above, so the refusals that follow come from the key text and
    // not from the data.
    rsa->PrivateKey("");
    EXPECT_EQ(rsa->Decrypt(b, back), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
    rsa->PrivateKey(keys.rsaPublicKey);  // the public half cannot decrypt
    EXPECT_EQ(rsa->Decrypt(b, back), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
    // From here on the shared helper has no usable key, so a later test must call Apply or
    // GenerateKey before it relies on RSA.
    rsa->PublicKey("");
    EXPECT_EQ(rsa->Encrypt(data, a), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
    rsa->PublicKey("<RSAKeyValue><Modulus>!!</Modulus></RSAKeyValue>");
    EXPECT_EQ(rsa->Encrypt(data, a), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
}

// The key texts hold big-endian base-64 integers: the modulus is the product of P and Q.
TEST(RSACryptoHelper, XmlKeyTextsRoundTrip) {
    // Cuts the text between the opening and closing tag of the given name and turns it into a new
    // BIGNUM, which the caller must free.
    auto number = [](const std::string& xml, const std::string& name) {
        // The 2 stands for the angle brackets: for P the opening tag is three characters long, so
        // a lands on the first character of the value.
        size_t a = xml.find("<" + name + ">") + name.size() + 2;
        std::string text = xml.substr(a, xml.find("</" + name + ">") - a);
        std::vector<uint8_t> raw(text.size());
        int n = EVP_DecodeBlock(raw.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
        // EVP_DecodeBlock gives three bytes for four characters and counts padding as zero bytes.
        // A 172-character modulus decodes to 129, and taking off its one equals sign leaves 128;
        // otherwise the number would be 256 times too large.
        n -= static_cast<int>(std::count(text.begin(), text.end(), '='));
        return BN_bin2bn(raw.data(), n, nullptr);
    };
    auto check = [&](const std::string& priv) {
        BIGNUM* n = number(priv, "Modulus");
        BIGNUM* p = number(priv, "P");
        BIGNUM* q = number(priv, "Q");
        BIGNUM* pq = BN_new();
        BN_CTX* ctx = BN_CTX_new();
        BN_mul(pq, p, q, ctx);
        EXPECT_EQ(BN_cmp(pq, n), 0);
        // 1024 bits means that the top bit of the 128-byte modulus is set.
        EXPECT_EQ(BN_num_bits(n), 1024);
        for (BIGNUM* x : {n, p, q, pq}) BN_free(x);
        BN_CTX_free(ctx);
    };
    check(DefaultKeys().rsaPrivateKey);

    auto* rsa = RSACryptoHelper::GetInstance();
    DefaultKeys().Apply();
    std::vector<uint8_t> old, back;
    // Encrypted with the default keys, so that it can be shown further down that the generated
    // pair no longer decrypts it.
    ASSERT_EQ(rsa->Encrypt(AsBytes("before"), old), 0);
    ASSERT_EQ(rsa->GenerateKey(), 0);
    const std::string priv = rsa->PrivateKey(), pub = rsa->PublicKey();
    check(priv);
    EXPECT_EQ(pub.size(), 243u);
    EXPECT_EQ(priv.size(), 915u);
    // 14 is the length of the closing RSAKeyValue tag. The private text has more elements where
    // the public one closes, so just the first 243 - 14 = 229 characters can agree.
    EXPECT_EQ(priv.substr(0, pub.size() - 14), pub.substr(0, pub.size() - 14));  // same modulus and exponent
    EXPECT_EQ(priv.find_first_of(" \n\t"), std::string::npos);
    EXPECT_EQ(rsa->Decrypt(old, back), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);

    // Texts set back through the setters work as the generated ones did.
    std::vector<uint8_t> ct;
    ASSERT_EQ(rsa->Encrypt(AsBytes("after"), ct), 0);
    // Clearing both keys first makes sure that the decryption below works from the private text
    // set back and not from a key left over from GenerateKey.
    rsa->PrivateKey("");
    rsa->PublicKey("");
    rsa->PrivateKey(priv);
    rsa->PublicKey(pub);
    EXPECT_EQ(rsa->Decrypt(ct, back), 0);
    EXPECT_EQ(back, AsBytes("after"));
}

TEST(CryptoKeySettings, FileMustHoldAllThreeKeys) {
    CryptoKeySettings keys;
    // This marker must survive the three failed loads, which shows that LoadFile leaves the
    // caller's struct alone unless it succeeds.
    keys.desKey = "keep";
    EXPECT_FALSE(CryptoKeySettings::LoadFile("/nonexistent/keys.json", keys));
    const fs::path bad = fs::temp_directory_path() / ("vestro-keys-" + std::to_string(std::random_device{}()));
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded. Its desKey is usable, but the public key is a number and the private key is
    // absent, so nothing may be taken over.
    std::ofstream(bad) << R"({"desKey": "12345678", "rsaPublicKey": 5})";
    EXPECT_FALSE(CryptoKeySettings::LoadFile(bad.string(), keys));
    // Opening the stream again truncates the file, so the earlier JSON is gone.
    std::ofstream(bad) << "not json";
    EXPECT_FALSE(CryptoKeySettings::LoadFile(bad.string(), keys));
    fs::remove(bad);
    EXPECT_EQ(keys.desKey, "keep");
}

// Keys replaced while other threads encrypt: every call sees one whole key.
TEST(CryptoKeys, ConcurrentUseSeesWholeKeys) {
    auto* des = DESCryptoHelper::GetInstance();
    auto* rsa = RSACryptoHelper::GetInstance();
    const CryptoKeySettings keys = DefaultKeys();
    keys.Apply();
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> users;
    for (int t = 0; t < 3; ++t) {
        // The threads share stop and failures by reference, which is why both are atomic.
        users.emplace_back([&] {
            for (int i = 0; i < 200 && !stop; ++i) {
                std::vector<uint8_t> out;
                // The 7 bytes of payload pad to one 8-byte block under whichever key is current,
                // so the size check holds while the key changes.
                if (des->Encrypt(AsBytes("payload"), out) != 0 || out.size() != 8) ++failures;
                std::string k = des->KeyValue();
                // These three texts are the ones set during this test, so another value would be a
                // mix of two writes.
                if (k != "AAAAAAAA" && k != "BBBBBBBB" && k != keys.desKey) ++failures;
            }
        });
    }
    std::thread writer([&] {
        for (int i = 0; i < 200; ++i) des->KeyValue(i % 2 ? "AAAAAAAA" : "BBBBBBBB");
    });
    std::thread rsaUser([&] {
        for (int i = 0; i < 3; ++i) {
            std::vector<uint8_t> out;
            rsa->Encrypt(AsBytes("x"), out);
            if (rsa->GenerateKey() != 0) ++failures;
        }
    });
    // Both key-changing threads finish before stop is set, so their loops run in full. The
    // encrypting threads then leave at their next check, if they have not already done 200 rounds.
    writer.join();
    rsaUser.join();
    stop = true;
    for (auto& u : users) u.join();
    // Read after the joins, when no thread can add to it any more.
    EXPECT_EQ(failures.load(), 0);
    std::vector<uint8_t> ct, back;
    // After the last GenerateKey the public and private halves must still belong together.
    EXPECT_EQ(rsa->Encrypt(AsBytes("x"), ct), 0);
    EXPECT_EQ(rsa->Decrypt(ct, back), 0);
}

}  // namespace
