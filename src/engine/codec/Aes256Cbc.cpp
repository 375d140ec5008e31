/*
 * Encrypts and decrypts whole buffers in a single call and keeps no state between calls. Both
 * directions go through Run, which checks the sizes, takes one OpenSSL context through init,
 * update and final, and cuts the output to the bytes written. Refused sizes and OpenSSL failures
 * leave through Fail as a CipherError.
 */
#include "engine/codec/Aes256Cbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <string>

namespace eng::codec {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::string text = what;
  if (const unsigned long code = ERR_get_error(); code != 0) {
    char buf[256];
    ERR_error_string_n(code, buf, sizeof buf);
    text += ": ";
    text += buf;
  }
  // The error queue belongs to the thread and outlives this call, so entries left in it would turn
  // up in a later failure's text.
  ERR_clear_error();
  throw CipherError(text);
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::vector<uint8_t> Run(bool encrypt, std::span<const uint8_t> in, std::span<const uint8_t> key,
                         std::span<const uint8_t> iv) {
  // EVP reads exactly 32 key bytes and 16 IV bytes from the pointers it is given.
  if (key.size() != Aes256Cbc::KeySize) Fail("key is " + std::to_string(key.size()) + " bytes, not 32");
  if (iv.size() != Aes256Cbc::BlockSize) Fail("IV is " + std::to_string(iv.size()) + " bytes, not 16");
  if (!encrypt && (in.empty() || in.size() % Aes256Cbc::BlockSize != 0)) {
    Fail("ciphertext of " + std::to_string(in.size()) + " bytes is not whole blocks");
  }
  Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) Fail("cannot make a cipher context");
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    Fail("cipher set-up failed");
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes in give 32 out, within the
  // 36 reserved.
  std::vector<uint8_t> out(in.size() + Aes256Cbc::BlockSize);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1) {
    Fail(encrypt ? "encryption failed" : "decryption failed");
  }
  int last = 0;
  // When encrypting, this writes the padded last block; when decrypting, it checks and strips the
  // padding, so the output is complete only after it.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    Fail(encrypt ? "encryption failed" : "bad padding");
  }
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

std::vector<uint8_t> Aes256Cbc::Encrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                        std::span<const uint8_t> iv) {
  return Run(true, plain, key, iv);
}

std::vector<uint8_t> Aes256Cbc::Decrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                        std::span<const uint8_t> iv) {
  return Run(false, cipher, key, iv);
}

std::vector<uint8_t> Aes256Cbc::RandomBytes(size_t count) {
  std::vector<uint8_t> out(count);
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) Fail("no random bytes");
  return out;
}

}  // namespace eng::codec
