/*
 * Turns text into enciphered Base64 and back. Encrypting runs `toUtf16`, `pad`, `Cipher` and
 * `toBase64`; decrypting undoes them in reverse order, and a step that fails there ends in an
 * empty string. Both directions must be given the same key.
 */
#include "core/prefs/EncryptString.h"

#include <algorithm>
#include <vector>

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <utf8cpp/utf8.h>

#include "core/prefs/Numbers.h"

// The extra 1 is the literal's terminating zero.
static_assert(sizeof(QUIVERLING_WALLET_KEY) == DES_KEY_SIZE + 1, "The wallet key must be 8 bytes long");

const std::string_view EncryptString::key = QUIVERLING_WALLET_KEY;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// One pass of DES in CBC mode over whole blocks.
class Cipher {
public:
    explicit Cipher(std::string_view key) {
        // The key is copied into the IV field, which starts zeroed: a shorter key is filled up
        // with zeros and a longer one is cut to 8 bytes. The cipher's key is then set from that
        // field, and the same bytes stay there as the IV.
        std::copy_n(key.begin(), std::min<std::size_t>(key.size(), DES_KEY_SIZE), state_.iv);
        des_set_key(&state_.ctx, state_.iv);
    }

    void encrypt(Bytes& bytes) {
        // CBC leaves the last enciphered block in the IV, so a second text needs a new `Cipher`.
        CBC_ENCRYPT(&state_, des_encrypt, bytes.size(), bytes.data(), bytes.data());
    }
    void decrypt(Bytes& bytes) {
        CBC_DECRYPT(&state_, des_decrypt, bytes.size(), bytes.data(), bytes.data());
    }

private:
    struct CBC_CTX(des_ctx, DES_BLOCK_SIZE) state_ {};
};

Bytes toUtf16(std::string_view text) {
    Bytes bytes;
    for (const char16_t unit : utf8::utf8to16(text)) {
        // Low byte first: "5" becomes 0x35 0x00.
        bytes.push_back(unit & 0xFF);
        bytes.push_back(unit >> 8);
    }
    return bytes;
}

std::string fromUtf16(const Bytes& bytes) {
    if (bytes.size() % 2 != 0) return {};
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) units.push_back(bytes[i] | bytes[i + 1] << 8);
    // An unpaired surrogate makes the conversion throw.
    try {
        return utf8::utf16to8(std::u16string_view(units));
    } catch (const utf8::exception&) {
        return {};
    }
}

void pad(Bytes& bytes) {
    // Whole blocks gain a further block, so there is padding to remove in every case. "500" takes
    // 6 bytes and gets two bytes of 2; "1234" takes 8 and gets eight bytes of 8.
    const std::uint8_t count = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    bytes.insert(bytes.end(), count, count);
}

/// Takes at least one block. False when it does not end in padding.
bool unpad(Bytes& bytes) {
    const int count = bytes.back();
    if (count < 1 || count > DES_BLOCK_SIZE) return false;
    if (std::count(bytes.end() - count, bytes.end(), count) != count) return false;
    bytes.resize(bytes.size() - count);
    return true;
}

std::string toBase64(const Bytes& bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

/// Empty when the text is not Base64.
Bytes fromBase64(std::string_view text) {
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    // The buffer has the greatest size possible; decoding sets `length` to the bytes really
    // written.
    std::size_t length = bytes.size();
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    const bool valid = base64_decode_update(&decoder, &length, bytes.data(), text.size(), text.data()) &&
                       base64_decode_final(&decoder);
    bytes.resize(valid ? length : 0);
    return bytes;
}

}  // namespace

std::string EncryptString::SimpleEncrypt(std::string_view text, std::string_view withKey) {
    if (!utf8::is_valid(text)) return std::string(text);
    Bytes bytes = toUtf16(text);
    pad(bytes);
    Cipher(withKey).encrypt(bytes);
    return toBase64(bytes);
}

std::string EncryptString::SimpleDecrypt(std::string_view text, std::string_view withKey) {
    Bytes bytes = fromBase64(text);
    // `unpad` reads the last byte, so there must be one, and the cipher takes whole blocks only.
    if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0) return {};
    Cipher(withKey).decrypt(bytes);
    return unpad(bytes) ? fromUtf16(bytes) : std::string();
}

int EncryptString::parseInteger(std::string_view text) {
    return parseDecimal<int>(text).value_or(0);
}

std::int64_t EncryptString::parseLong(std::string_view text) {
    return parseDecimal<std::int64_t>(text).value_or(0);
}
