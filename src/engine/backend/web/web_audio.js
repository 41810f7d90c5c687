// Sound through Web Audio: each file decoded by the browser (off the game's
// thread) into a buffer, each voice a buffer source through its own gain and
// panner. Browsers let a page make sound only once the player has touched
// it, so the audio context is made at the first tap or key; music asked for
// before then starts with it, effects that would be over by then are dropped.
// The context rests while the page is hidden.
mergeInto(LibraryManager.library, {
  $BunstackAudio__deps: ['$FS'],
  $BunstackAudio: {
    context: null,
    decoder: null,  // decodes before there is a context to play in
    clips: {},      // id -> { buffer, failed }
    voices: {},     // id -> { clip, volume, loops, pan, asked, source, gain, panner, startedAt, offset, paused, ended }
    nextClip: 1,
    // An effect asked for this long before sound could start is not played late.
    LATE_MS: 150,

    supported: function () {
      return !!(window.AudioContext || window.webkitAudioContext);
    },

    decoderContext: function () {
      if (!BunstackAudio.decoder) {
        var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
        BunstackAudio.decoder = new Offline(2, 1, 48000);
      }
      return BunstackAudio.decoder;
    },

    // Inside the player's first tap or key: the moment browsers allow sound.
    wake: function () {
      if (document.visibilityState !== 'visible') return;
      if (!BunstackAudio.context) {
        var Context = window.AudioContext || window.webkitAudioContext;
        BunstackAudio.context = new Context();
        var now = performance.now();
        Object.keys(BunstackAudio.voices).forEach(function (id) {
          var voice = BunstackAudio.voices[id];
          if (voice.paused || voice.ended) return;
          if (voice.loops >= 0 && now - voice.asked > BunstackAudio.LATE_MS) voice.ended = true;
          else BunstackAudio.begin(voice);
        });
      }
      if (BunstackAudio.context.state !== 'running')
        BunstackAudio.context.resume().catch(function () { /* not allowed yet */ });
    },

    listen: function () {
      ['pointerdown', 'pointerup', 'keydown', 'touchend'].forEach(function (name) {
        window.addEventListener(name, BunstackAudio.wake, true);
      });
      document.addEventListener('visibilitychange', function () {
        if (!BunstackAudio.context) return;
        if (document.visibilityState === 'visible') BunstackAudio.wake();
        else BunstackAudio.context.suspend().catch(function () { /* closed */ });
      });
    },

    // Seconds the voice has played of its clip's whole run.
    elapsed: function (voice) {
      if (voice.paused || !voice.source) return voice.offset;
      return voice.offset + (BunstackAudio.context.currentTime - voice.startedAt);
    },

    // Starts (or restarts) the voice's source from where it stood, once there
    // is a context and the clip is decoded.
    begin: function (voice) {
      var clip = BunstackAudio.clips[voice.clip];
      var context = BunstackAudio.context;
      if (!clip || !clip.buffer || !context || voice.source) return;
      if (!voice.gain) {
        voice.gain = context.createGain();
        voice.gain.gain.value = voice.volume;
        if (context.createStereoPanner) {
          voice.panner = context.createStereoPanner();
          voice.panner.pan.value = voice.pan;
          voice.gain.connect(voice.panner);
          voice.panner.connect(context.destination);
        } else {
          voice.gain.connect(context.destination);
        }
      }
      var duration = clip.buffer.duration;
      var source = context.createBufferSource();
      source.buffer = clip.buffer;
      source.connect(voice.gain);
      var from = voice.offset;
      if (voice.loops < 0) {
        source.loop = true;
        source.start(0, duration > 0 ? from % duration : 0);
      } else {
        // Plays loops + 1 times, then ends.
        var left = duration * (voice.loops + 1) - from;
        if (left <= 0) {
          voice.ended = true;
          return;
        }
        source.loop = voice.loops > 0;
        source.start(0, duration > 0 ? from % duration : 0, left);
        source.onended = function () {
          if (voice.source === source && !voice.paused) voice.ended = true;
        };
      }
      voice.source = source;
      voice.startedAt = context.currentTime;
    },

    halt: function (voice) {
      if (!voice.source) return;
      var source = voice.source;
      voice.source = null;
      source.onended = null;
      try { source.stop(); } catch (e) { /* never started */ }
      source.disconnect();
    },
  },

  bunstack_audio_start__deps: ['$BunstackAudio'],
  bunstack_audio_start: function () {
    if (!BunstackAudio.supported()) return 0;
    BunstackAudio.listen();
    return 1;
  },

  // Starts decoding a file; the clip plays once it is decoded.
  bunstack_audio_load__deps: ['$BunstackAudio', '$BunstackText', '$FS'],
  bunstack_audio_load: function (path, length) {
    var file = BunstackText.read(path, length);
    var id = BunstackAudio.nextClip++;
    var clip = { buffer: null, failed: false };
    BunstackAudio.clips[id] = clip;
    var copy;
    try {
      var bytes = FS.readFile(file);
      copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    } catch (e) {
      console.warn('Bunstack: cannot read the sound ' + file + ': ' + e);
      clip.failed = true;
      return id;
    }
    var done = function (buffer) {
      if (BunstackAudio.clips[id] !== clip) return;  // unloaded meanwhile
      clip.buffer = buffer;
      Object.keys(BunstackAudio.voices).forEach(function (voiceId) {
        var voice = BunstackAudio.voices[voiceId];
        if (voice.clip === id && !voice.paused && !voice.ended) BunstackAudio.begin(voice);
      });
    };
    var fail = function (error) {
      clip.failed = true;
      console.warn('Bunstack: the sound ' + file + ' does not decode: ' + error);
      Object.keys(BunstackAudio.voices).forEach(function (voiceId) {
        if (BunstackAudio.voices[voiceId].clip === id) BunstackAudio.voices[voiceId].ended = true;
      });
    };
    // Older Safari knows only the callback form.
    var promise = BunstackAudio.decoderContext().decodeAudioData(copy, done, fail);
    if (promise && promise.catch) promise.catch(function () { /* reported by fail */ });
    return id;
  },

  bunstack_audio_unload__deps: ['$BunstackAudio'],
  bunstack_audio_unload: function (clip) {
    delete BunstackAudio.clips[clip];
  },

  bunstack_audio_play__deps: ['$BunstackAudio'],
  bunstack_audio_play: function (clipId, voiceId, volume, loops, pan) {
    var clip = BunstackAudio.clips[clipId];
    if (!clip || clip.failed) return 0;
    var voice = {
      clip: clipId, volume: volume, loops: loops, pan: pan, asked: performance.now(),
      source: null, gain: null, panner: null, startedAt: 0, offset: 0, paused: false, ended: false,
    };
    BunstackAudio.voices[voiceId] = voice;
    BunstackAudio.begin(voice);
    return 1;
  },

  bunstack_audio_volume__deps: ['$BunstackAudio'],
  bunstack_audio_volume: function (voiceId, volume) {
    var voice = BunstackAudio.voices[voiceId];
    if (!voice) return;
    voice.volume = volume;
    if (voice.gain) voice.gain.gain.value = volume;
  },

  bunstack_audio_stop__deps: ['$BunstackAudio'],
  bunstack_audio_stop: function (voiceId) {
    var voice = BunstackAudio.voices[voiceId];
    if (!voice) return;
    BunstackAudio.halt(voice);
    if (voice.gain) voice.gain.disconnect();
    if (voice.panner) voice.panner.disconnect();
    delete BunstackAudio.voices[voiceId];
  },

  bunstack_audio_pause__deps: ['$BunstackAudio'],
  bunstack_audio_pause: function (voiceId) {
    var voice = BunstackAudio.voices[voiceId];
    if (!voice || voice.paused) return;
    voice.offset = BunstackAudio.elapsed(voice);
    voice.paused = true;
    BunstackAudio.halt(voice);
  },

  bunstack_audio_resume__deps: ['$BunstackAudio'],
  bunstack_audio_resume: function (voiceId) {
    var voice = BunstackAudio.voices[voiceId];
    if (!voice || !voice.paused) return;
    voice.paused = false;
    BunstackAudio.begin(voice);
  },

  // False once a voice has played to its end.
  bunstack_audio_playing__deps: ['$BunstackAudio'],
  bunstack_audio_playing: function (voiceId) {
    var voice = BunstackAudio.voices[voiceId];
    if (!voice) return 0;
    // An effect waiting for the first tap is over once it would have been.
    if (!BunstackAudio.context && voice.loops >= 0 && performance.now() - voice.asked > BunstackAudio.LATE_MS)
      voice.ended = true;
    return voice.ended ? 0 : 1;
  },
});
