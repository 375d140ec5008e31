/*
 * Builds AWS Signature Version 4 headers for an HTTP request. The URL is split into host, path and
 * query, these and the headers are brought into one canonical text, and that text's hash is signed
 * with a key derived from the secret, date, region and service. Sign drives the whole path and
 * changes the request it is given; the other functions keep no state and return new strings. The
 * steps depend on exact bytes: a different order, letter case or line break gives another
 * signature.
 */
#include "services/AwsSigV4.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 0x7f can have.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Trims and folds inner runs of spaces, as the canonical header form wants.
std::string CanonicalValue(std::string_view value) {
  // A run of blanks is only remembered, and is written as one space when another character
  // follows. Leading blanks are dropped because out is still empty, trailing ones because nothing
  // follows: "  a \t b " becomes "a b".
  std::string out;
  bool space = false;
  for (char c : value) {
    if (c == ' ' || c == '\t') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

struct UrlParts {
  std::string scheme;
  std::string authority;  // host[:port] as the Host header carries it
  std::string path;
  std::string query;
};

UrlParts SplitUrl(std::string_view url) {
  UrlParts parts;
  auto schemeEnd = url.find("://");
  std::string_view rest = url;
  if (schemeEnd != std::string_view::npos) {
    parts.scheme = Lower(url.substr(0, schemeEnd));
    rest = url.substr(schemeEnd + 3);
  }
  const auto pathStart = rest.find_first_of("/?");
  parts.authority = Lower(rest.substr(0, pathStart));
  if (pathStart != std::string_view::npos)
    rest = rest.substr(pathStart);
  else
    rest = {};
  const auto q = rest.find('?');
  parts.path = std::string(rest.substr(0, q));
  if (q != std::string_view::npos) parts.query = std::string(rest.substr(q + 1));
  if (parts.path.empty()) parts.path = "/";
  const auto colon = parts.authority.rfind(':');
  // A colon with "]" after it lies inside a bracketed IPv6 address and starts no port: "[::1]"
  // stays whole, while "[::1]:443" under https loses ":443".
  if (colon != std::string::npos && parts.authority.find(']', colon) == std::string::npos) {
    const std::string port = parts.authority.substr(colon + 1);
    if ((parts.scheme == "http" && port == "80") || (parts.scheme == "https" && port == "443")) {
      parts.authority.resize(colon);
    }
  }
  return parts;
}

// Splits at "&", skips empty items and sorts by name, then value. A name without "=" gets an empty
// value, so "b&a=2&a=1" becomes "a=1&a=2&b=".
std::string CanonicalQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  size_t start = 0;
  while (start <= query.size() && !query.empty()) {
    auto end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    std::string_view item = query.substr(start, end - start);
    if (!item.empty()) {
      const auto eq = item.find('=');
      pairs.emplace_back(std::string(item.substr(0, eq)),
                         eq == std::string_view::npos ? std::string() : std::string(item.substr(eq + 1)));
    }
    start = end + 1;
  }
  // Sorting pairs rather than whole items matters: "a=1" must come before "a-b=2", but as plain
  // text "-" sorts before "=" and would turn them round.
  std::sort(pairs.begin(), pairs.end());
  std::string out;
  for (const auto& [k, v] : pairs) {
    if (!out.empty()) out += '&';
    out += k + "=" + v;
  }
  return out;
}

}  // namespace

// Lower-case digits, high half of the byte first: 0xAF gives "af". The signature and the hashes
// inside the signed text need this case.
std::string AwsSigV4::Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

std::string AwsSigV4::Sha256Hex(std::string_view data) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
  return Hex(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

// Returns the 32 raw bytes, not hex, so that a result can serve as the key of the next HMAC. They
// may contain zero bytes, hence the explicit length.
std::string AwsSigV4::HmacSha256(std::string_view key, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), out, &length);
  return std::string(reinterpret_cast<const char*>(out), length);
}

// Works byte by byte, so a UTF-8 character becomes several escapes. The hex digits are upper case,
// unlike those of Hex: "a/b c" gives "a%2Fb%20c" with encodeSlash and "a/b%20c" without.
std::string AwsSigV4::UriEncode(std::string_view text, bool encodeSlash) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || (c == '/' && !encodeSlash)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
  }
  return out;
}

std::string AwsSigV4::SigningKey(std::string_view secretAccessKey, std::string_view date, std::string_view region,
                                 std::string_view service) {
  // Each result is the key of the next step, so the order date, region, service, terminator is
  // fixed. The first three must equal the parts of the credential scope in Sign.
  std::string key = HmacSha256("AWS4" + std::string(secretAccessKey), date);
  key = HmacSha256(key, region);
  key = HmacSha256(key, service);
  return HmacSha256(key, "aws4_request");
}

std::string AwsSigV4::CanonicalRequest(const eng::codec::HttpRequest& request, std::string_view payloadHash) {
  const UrlParts url = SplitUrl(request.url);
  // The map sorts by lower-case name, which gives the header lines and the signed list the same
  // order. Values of a repeated name are joined in request order: "X-A: 1" and "x-a: 2" become
  // "x-a:1,2".
  std::map<std::string, std::string> headers;
  for (const auto& [name, value] : request.headers) {
    std::string& slot = headers[Lower(name)];
    if (!slot.empty()) slot += ',';
    slot += CanonicalValue(value);
  }
  std::string canonicalHeaders;
  std::string signedHeaders;
  for (const auto& [name, value] : headers) {
    canonicalHeaders += name + ":" + value + "\n";
    if (!signedHeaders.empty()) signedHeaders += ';';
    signedHeaders += name;
  }
  // Each header line already ends in a line break, so the added one leaves a blank line before the
  // signed names. Sign relies on the last two lines being those names and the payload hash.
  return request.method + "\n" + url.path + "\n" + CanonicalQuery(url.query) + "\n" + canonicalHeaders + "\n" +
         signedHeaders + "\n" + std::string(payloadHash);
}

// Expects a request that has not been signed yet, since every call appends its headers. Method,
// URL, body and headers must be final, as later changes no longer match the signature.
void AwsSigV4::Sign(eng::codec::HttpRequest& request, const AwsCredentials& credentials, std::string_view region,
                    std::string_view service, std::string_view amzDate) {
  const std::string payloadHash = Sha256Hex(request.body);
  request.headers.emplace_back("Host", SplitUrl(request.url).authority);
  request.headers.emplace_back("x-amz-date", std::string(amzDate));
  request.headers.emplace_back("x-amz-content-sha256", payloadHash);
  // The token is added before the canonical request is built, so it is signed with the other
  // headers.
  if (!credentials.sessionToken.empty()) {
    request.headers.emplace_back("x-amz-security-token", credentials.sessionToken);
  }
  // The first eight characters are the day: "20240131T101500Z" gives "20240131".
  const std::string date(amzDate.substr(0, 8));
  const std::string scope = date + "/" + std::string(region) + "/" + std::string(service) + "/aws4_request";
  const std::string canonical = CanonicalRequest(request, payloadHash);
  const std::string stringToSign =
      "AWS4-HMAC-SHA256\n" + std::string(amzDate) + "\n" + scope + "\n" + Sha256Hex(canonical);
  const std::string signature =
      Hex(HmacSha256(SigningKey(credentials.secretAccessKey, date, region, service), stringToSign));

  // Takes the signed names back out of the canonical text: the first cut removes the payload hash,
  // the second keeps only the line before it.
  std::string signedHeaders = canonical.substr(0, canonical.rfind('\n'));
  signedHeaders = signedHeaders.substr(signedHeaders.rfind('\n') + 1);
  // Added last, because the signature cannot cover the header that carries it.
  request.headers.emplace_back("Authorization", "AWS4-HMAC-SHA256 Credential=" + credentials.accessKeyId + "/" + scope +
                                                    ", SignedHeaders=" + signedHeaders + ", Signature=" + signature);
}
