# Writes a header holding the SHA-256 of IMAGE.
file(SHA256 "${IMAGE}" digest)
file(WRITE "${OUT}" "#pragma once\n#define DORVEX_EXPECTED_ROM_DIGEST \"${digest}\"\n")
