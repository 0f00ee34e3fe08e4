#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Keeps the wallet from being read or edited at a glance; it is no protection for secrets. The stored form
/// is the text in UTF-16LE, enciphered with DES-CBC and PKCS7 padding, as Base64.
class EncryptString {
public:
    /// The 8 bytes of the build setting QUIVERLING_WALLET_KEY, which are also the initialisation vector.
    static const std::string_view key;

    /// Gives the text back unchanged when it is not UTF-8.
    static std::string SimpleEncrypt(std::string_view text, std::string_view withKey = key);
    /// Empty when the text is not something that `SimpleEncrypt` made.
    static std::string SimpleDecrypt(std::string_view text, std::string_view withKey = key);

    /// 0 for anything but a decimal number in range.
    static int parseInteger(std::string_view text);
    static std::int64_t parseLong(std::string_view text);
};
