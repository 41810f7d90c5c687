// Text between the game and the page: UTF-8 bytes with their length on the
// game's side (a text may hold any character, NUL included), JavaScript
// strings on the page's.
mergeInto(LibraryManager.library, {
  $BunstackText__deps: ['malloc'],
  $BunstackText: {
    decoder: null,
    encoder: null,
    // The string of `length` bytes at `pointer`.
    read: function (pointer, length) {
      if (!BunstackText.decoder) BunstackText.decoder = new TextDecoder('utf-8');
      return BunstackText.decoder.decode(HEAPU8.subarray(pointer, pointer + length));
    },
    // A block the game frees: the byte length (32 bits, little-endian), then
    // the bytes. 0 for null.
    give: function (text) {
      if (text === null || text === undefined) return 0;
      if (!BunstackText.encoder) BunstackText.encoder = new TextEncoder();
      var bytes = BunstackText.encoder.encode(String(text));
      var block = _malloc(4 + bytes.length);
      HEAPU32[block >> 2] = bytes.length;
      HEAPU8.set(bytes, block + 4);
      return block;
    },
  },
});
