// The page's input as the game's events, queued until the game's next frame
// reads them: one pointer (the first finger, or the mouse's main button), the
// back key (Escape, and Backspace when nobody types), and text typed into a
// real text field, so phone keyboards and input methods (Korean, Japanese)
// work as anywhere else on the page.
mergeInto(LibraryManager.library, {
  $BunstackEvents__deps: ['$BunstackCanvas'],
  $BunstackEvents: {
    // Kinds, as the game reads them.
    DOWN: 1, UP: 2, MOVE: 3, KEY: 4, TEXT: 5, EDITING: 6,
    // Keys, in the order of engine::KeyEvent.
    keys: { Back: 0, Enter: 1, Backspace: 2, ArrowLeft: 3, ArrowRight: 4, Home: 5, End: 6, Delete: 7 },
    queue: [],
    current: null,
    pointer: null,  // the id of the pointer that presses, while one does
    field: null,    // the text field, while the game wants text
    wanted: false,
    composing: false,
    // The field always holds this, so a keyboard with nothing to delete
    // still sends its backspace.
    SENTINEL: '\u00a0',

    push: function (kind, x, y, text) {
      BunstackEvents.queue.push({ kind: kind, x: x || 0, y: y || 0, text: text || '' });
    },
    key: function (name) {
      BunstackEvents.push(BunstackEvents.KEY, BunstackEvents.keys[name], 0, '');
    },
    // A pointer event's place in the canvas's pixels.
    pointerAt: function (kind, event) {
      var canvas = BunstackCanvas.element;
      var rect = canvas.getBoundingClientRect();
      var sx = rect.width > 0 ? canvas.width / rect.width : 1;
      var sy = rect.height > 0 ? canvas.height / rect.height : 1;
      BunstackEvents.push(kind, (event.clientX - rect.left) * sx, (event.clientY - rect.top) * sy, '');
    },

    attach: function () {
      var canvas = BunstackCanvas.element;
      canvas.style.touchAction = 'none';
      canvas.addEventListener('pointerdown', function (event) {
        if (BunstackEvents.pointer !== null) return;  // a second finger
        if (event.pointerType === 'mouse' && event.button !== 0) return;
        BunstackEvents.pointer = event.pointerId;
        try { canvas.setPointerCapture(event.pointerId); } catch (e) { /* gone already */ }
        BunstackEvents.pointerAt(BunstackEvents.DOWN, event);
        event.preventDefault();
      });
      canvas.addEventListener('pointermove', function (event) {
        // The pressing pointer's moves, and a mouse's hovering while none presses.
        var hovering = BunstackEvents.pointer === null && event.pointerType === 'mouse';
        if (event.pointerId !== BunstackEvents.pointer && !hovering) return;
        BunstackEvents.pointerAt(BunstackEvents.MOVE, event);
      });
      canvas.addEventListener('pointerup', function (event) {
        if (event.pointerId !== BunstackEvents.pointer) return;
        BunstackEvents.pointer = null;
        BunstackEvents.pointerAt(BunstackEvents.UP, event);
        // Phones open their keyboard only for a focus given inside a tap:
        // a tap while the game wants text gives it.
        if (BunstackEvents.wanted) BunstackEvents.focusField();
        event.preventDefault();
      });
      canvas.addEventListener('pointercancel', function (event) {
        if (event.pointerId !== BunstackEvents.pointer) return;
        BunstackEvents.pointer = null;
        // Let go far from everything, so a cancelled touch presses nothing.
        BunstackEvents.push(BunstackEvents.UP, -1e6, -1e6, '');
      });
      canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

      // Back acts on release, as a phone's back key does; Backspace is the
      // back key only while nobody types.
      window.addEventListener('keydown', function (event) {
        if (event.target === BunstackEvents.field) return;
        if (event.key === 'Backspace' || event.key === 'Escape') event.preventDefault();
      });
      window.addEventListener('keyup', function (event) {
        if (event.key === 'Escape' || (event.key === 'Backspace' && event.target !== BunstackEvents.field)) {
          BunstackEvents.key('Back');
          event.preventDefault();
        }
      });
    },

    // The text field: off screen in all but name, a font large enough that
    // phones do not zoom to it.
    makeField: function () {
      var field = document.createElement('input');
      field.type = 'text';
      field.id = 'bunstack-text';
      field.setAttribute('aria-label', 'Text');
      field.setAttribute('autocomplete', 'off');
      field.setAttribute('autocorrect', 'off');
      field.setAttribute('autocapitalize', 'off');
      field.setAttribute('spellcheck', 'false');
      field.setAttribute('enterkeyhint', 'done');
      var style = field.style;
      style.position = 'fixed';
      style.left = '50%';
      style.top = '30%';
      style.width = '1px';
      style.height = '1px';
      style.fontSize = '16px';
      style.opacity = '0';
      style.border = '0';
      style.padding = '0';
      style.pointerEvents = 'none';
      field.value = BunstackEvents.SENTINEL;
      field.addEventListener('keydown', BunstackEvents.onFieldKey);
      field.addEventListener('beforeinput', BunstackEvents.onBeforeInput);
      field.addEventListener('input', BunstackEvents.onInput);
      field.addEventListener('compositionstart', function () { BunstackEvents.composing = true; });
      field.addEventListener('compositionupdate', function (event) {
        BunstackEvents.push(BunstackEvents.EDITING, 0, 0, event.data || '');
      });
      field.addEventListener('compositionend', function (event) {
        BunstackEvents.composing = false;
        BunstackEvents.push(BunstackEvents.EDITING, 0, 0, '');
        if (event.data) BunstackEvents.push(BunstackEvents.TEXT, 0, 0, event.data);
        BunstackEvents.resetField();
      });
      document.body.appendChild(field);
      return field;
    },
    resetField: function () {
      var field = BunstackEvents.field;
      if (!field || BunstackEvents.composing) return;
      if (field.value !== BunstackEvents.SENTINEL) field.value = BunstackEvents.SENTINEL;
      var end = field.value.length;
      try { field.setSelectionRange(end, end); } catch (e) { /* not focused */ }
    },
    focusField: function () {
      if (!BunstackEvents.field) BunstackEvents.field = BunstackEvents.makeField();
      if (document.activeElement !== BunstackEvents.field) {
        BunstackEvents.field.focus({ preventScroll: true });
        BunstackEvents.resetField();
      }
    },
    onFieldKey: function (event) {
      if (event.isComposing || event.keyCode === 229) return;
      var name = event.key;
      if (name === 'Escape') return;  // the window's keyup takes it
      if (name === 'Enter' || name === 'Backspace' || name === 'Delete' || name === 'ArrowLeft' ||
          name === 'ArrowRight' || name === 'Home' || name === 'End') {
        BunstackEvents.key(name);
        event.preventDefault();
      }
    },
    onBeforeInput: function (event) {
      if (BunstackEvents.composing || event.isComposing) return;
      switch (event.inputType) {
        case 'insertText':
        case 'insertReplacementText':
          if (event.data) BunstackEvents.push(BunstackEvents.TEXT, 0, 0, event.data);
          break;
        case 'insertFromPaste':
        case 'insertFromDrop': {
          var text = event.data || (event.dataTransfer && event.dataTransfer.getData('text/plain')) || '';
          if (text) BunstackEvents.push(BunstackEvents.TEXT, 0, 0, text);
          break;
        }
        case 'insertLineBreak':
        case 'insertParagraph':
          BunstackEvents.key('Enter');
          break;
        case 'deleteContentBackward':
        case 'deleteWordBackward':
        case 'deleteSoftLineBackward':
          BunstackEvents.key('Backspace');
          break;
        case 'deleteContentForward':
        case 'deleteWordForward':
          BunstackEvents.key('Delete');
          break;
        default:
          return;  // left to the field, and read back by onInput
      }
      event.preventDefault();
    },
    // Browsers whose edits cannot be cancelled: what changed around the
    // sentinel is what was typed.
    onInput: function () {
      var field = BunstackEvents.field;
      if (!field || BunstackEvents.composing) return;
      var value = field.value;
      if (value === BunstackEvents.SENTINEL) return;
      if (value.length < BunstackEvents.SENTINEL.length) {
        BunstackEvents.key('Backspace');
      } else {
        var typed = value.startsWith(BunstackEvents.SENTINEL) ? value.slice(BunstackEvents.SENTINEL.length) : value;
        if (typed) BunstackEvents.push(BunstackEvents.TEXT, 0, 0, typed);
      }
      BunstackEvents.resetField();
    },
  },

  bunstack_events_attach__deps: ['$BunstackEvents'],
  bunstack_events_attach: function () {
    BunstackEvents.attach();
  },

  // The next event's kind (0: none left); x and y, or a key in x, go to `xy`.
  bunstack_events_next__deps: ['$BunstackEvents'],
  bunstack_events_next: function (xy) {
    var event = BunstackEvents.queue.shift();
    BunstackEvents.current = event || null;
    if (!event) return 0;
    HEAPF32[xy >> 2] = event.x;
    HEAPF32[(xy >> 2) + 1] = event.y;
    return event.kind;
  },

  // The text of the event bunstack_events_next gave last.
  bunstack_events_text__deps: ['$BunstackEvents', '$BunstackText'],
  bunstack_events_text: function () {
    return BunstackText.give(BunstackEvents.current ? BunstackEvents.current.text : '');
  },

  bunstack_events_want_text__deps: ['$BunstackEvents'],
  bunstack_events_want_text: function (wanted) {
    BunstackEvents.wanted = !!wanted;
    if (wanted) {
      // Works where the browser lets a page focus a field outside a tap;
      // elsewhere the player's next tap does it.
      BunstackEvents.focusField();
    } else if (BunstackEvents.field) {
      BunstackEvents.field.blur();
      BunstackEvents.composing = false;
      BunstackEvents.resetField();
    }
  },

  bunstack_page_visible: function () {
    return document.visibilityState === 'visible' ? 1 : 0;
  },
});
