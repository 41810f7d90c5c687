// The canvas the game draws on, and the pictures it draws with: the browser
// decodes each PNG itself and hands it to WebGL as it is (no premultiplied
// alpha, no colour conversion), into the texture the game made for it.
mergeInto(LibraryManager.library, {
  $BunstackCanvas: {
    element: null,
    // Keeps the backing store at the canvas's size on screen in device pixels.
    fit: function () {
      var canvas = BunstackCanvas.element;
      var ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
      var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width !== w) canvas.width = w;
      if (canvas.height !== h) canvas.height = h;
    },
  },

  bunstack_canvas_attach__deps: ['$BunstackCanvas', '$BunstackText'],
  bunstack_canvas_attach: function (selector, length) {
    var canvas = document.querySelector(BunstackText.read(selector, length));
    if (!canvas) return 0;
    BunstackCanvas.element = canvas;
    BunstackCanvas.fit();
    return 1;
  },

  // The backing store's size in pixels, made to fit the canvas first.
  bunstack_canvas_size__deps: ['$BunstackCanvas'],
  bunstack_canvas_size: function (width, height) {
    BunstackCanvas.fit();
    HEAP32[width >> 2] = BunstackCanvas.element.width;
    HEAP32[height >> 2] = BunstackCanvas.element.height;
  },

  $BunstackImages: {
    states: {},  // texture name -> 0 decoding, 1 ready, 2 failed
  },

  bunstack_image_decode__deps: ['$BunstackImages', '$BunstackText', '$GL', '$FS'],
  bunstack_image_decode: function (texture, path, length) {
    var file = BunstackText.read(path, length);
    BunstackImages.states[texture] = 0;
    var url;
    try {
      url = URL.createObjectURL(new Blob([FS.readFile(file)], { type: 'image/png' }));
    } catch (e) {
      console.warn('Bunstack: cannot read the picture ' + file + ': ' + e);
      BunstackImages.states[texture] = 2;
      return;
    }
    var image = new Image();
    image.onload = function () {
      URL.revokeObjectURL(url);
      var gl = GLctx;
      gl.bindTexture(gl.TEXTURE_2D, GL.textures[texture]);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, image);
      gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.BROWSER_DEFAULT_WEBGL);
      BunstackImages.states[texture] = 1;
    };
    image.onerror = function () {
      URL.revokeObjectURL(url);
      console.warn('Bunstack: the picture ' + file + ' does not decode');
      BunstackImages.states[texture] = 2;
    };
    image.src = url;
  },

  bunstack_image_state__deps: ['$BunstackImages'],
  bunstack_image_state: function (texture) {
    var state = BunstackImages.states[texture];
    return state === undefined ? 2 : state;
  },
});
