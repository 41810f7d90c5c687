// The page around the game: one copy per browser profile (a second tab says
// so instead of playing on the same profile), the game's module started once
// that is settled, and the notices the game leaves when its run ends.
(function () {
  'use strict';

  var notice = document.getElementById('notice');

  function show(text, onTap) {
    notice.textContent = text;
    notice.hidden = false;
    notice.onclick = onTap || null;
  }

  window.bunstackPage = {
    // Called by the game when its run is over.
    stopped: function (status, line) {
      document.body.classList.add('stopped');
      if (status === 0) {
        show(line + ' Tap to play again.', function () { window.location.reload(); });
      } else {
        show(line);
      }
    },
  };

  window.Module = {
    print: function (text) { console.log(text); },
    // The game's log: its errors are errors of the page too.
    printErr: function (text) {
      if (text.startsWith('[error]')) console.error(text);
      else console.warn(text);
    },
    onAbort: function (what) {
      console.error('Bunstack stopped: ' + what);
      show('Bunstack stopped: ' + what);
    },
  };

  function start() {
    var script = document.createElement('script');
    script.src = 'bunstack.js';
    script.async = true;
    script.onerror = function () {
      console.error('Bunstack: bunstack.js could not be loaded');
      show('Bunstack could not be loaded.');
    };
    document.body.appendChild(script);
  }

  // The profile lives in this origin's storage: two tabs writing it at once
  // would undo each other's progress, as two copies on one data folder would.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('bunstack-profile', { ifAvailable: true }, function (lock) {
      if (!lock) {
        show('Bunstack is already open in another tab or window.');
        return undefined;
      }
      start();
      return new Promise(function () { /* held for the page's life */ });
    });
  } else {
    start();
  }
})();
