// The browser's local storage for the game's stores. Every call survives a
// page that may not use it (private windows of some browsers, storage turned
// off): reads find nothing and writes say why they failed.
mergeInto(LibraryManager.library, {
  $BunstackStorage: {
    lastError: '',
    // window.localStorage itself throws where the page may not have it.
    get: function () {
      try {
        return window.localStorage || null;
      } catch (e) {
        BunstackStorage.lastError = e.name + ': ' + e.message;
        return null;
      }
    },
    // 0 done, 1 full, 2 refused, 3 anything else.
    attempt: function (write) {
      var storage = BunstackStorage.get();
      if (!storage) return 2;
      try {
        write(storage);
        return 0;
      } catch (e) {
        BunstackStorage.lastError = e.name + ': ' + e.message;
        if (e.name === 'QuotaExceededError' || e.name === 'NS_ERROR_DOM_QUOTA_REACHED' || e.code === 22) return 1;
        if (e.name === 'SecurityError' || e.name === 'InvalidAccessError') return 2;
        return 3;
      }
    },
  },

  // The keys as one block of NUL-separated names; 0 when storage cannot be read.
  bunstack_storage_keys__deps: ['$BunstackStorage', '$BunstackText'],
  bunstack_storage_keys: function () {
    var storage = BunstackStorage.get();
    if (!storage) return 0;
    try {
      var keys = [];
      for (var i = 0; i < storage.length; ++i) keys.push(storage.key(i));
      return BunstackText.give(keys.join('\0'));
    } catch (e) {
      BunstackStorage.lastError = e.name + ': ' + e.message;
      return 0;
    }
  },

  bunstack_storage_get__deps: ['$BunstackStorage', '$BunstackText'],
  bunstack_storage_get: function (key, keyLength) {
    var storage = BunstackStorage.get();
    if (!storage) return 0;
    try {
      return BunstackText.give(storage.getItem(BunstackText.read(key, keyLength)));
    } catch (e) {
      return 0;
    }
  },

  bunstack_storage_set__deps: ['$BunstackStorage', '$BunstackText'],
  bunstack_storage_set: function (key, keyLength, value, valueLength) {
    var name = BunstackText.read(key, keyLength);
    var text = BunstackText.read(value, valueLength);
    return BunstackStorage.attempt(function (storage) { storage.setItem(name, text); });
  },

  bunstack_storage_remove__deps: ['$BunstackStorage', '$BunstackText'],
  bunstack_storage_remove: function (key, keyLength) {
    var name = BunstackText.read(key, keyLength);
    return BunstackStorage.attempt(function (storage) { storage.removeItem(name); });
  },

  bunstack_storage_error__deps: ['$BunstackStorage', '$BunstackText'],
  bunstack_storage_error: function () {
    return BunstackText.give(BunstackStorage.lastError || 'the page may not use the storage');
  },
});
