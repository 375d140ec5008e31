#pragma once
// AES-256 in CBC mode with PKCS#7 padding (OpenSSL EVP), and a source of random bytes.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace eng::codec {

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Aes256Cbc {
 public:
  static constexpr size_t KeySize = 32;
  static constexpr size_t BlockSize = 16;

  // Both throw CipherError, carrying the library's own report: a key that is not 32 bytes, an IV that
  // is not 16, a ciphertext that is not whole blocks, a padding that does not check out.
  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv);
  static std::vector<uint8_t> Decrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv);

  // Bytes from the cryptographic generator; throws CipherError when it cannot give them.
  static std::vector<uint8_t> RandomBytes(size_t count);
};

}  // namespace eng::codec
