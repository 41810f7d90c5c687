// What the game asks of the page around it: links in a new tab, the
// browser's language, and the page's own notices (the report, a run that
// ended or could not start).
mergeInto(LibraryManager.library, {
  bunstack_page_open_link__deps: ['$BunstackText'],
  bunstack_page_open_link: function (url, length) {
    var opened = window.open(BunstackText.read(url, length), '_blank');
    if (!opened) return 0;  // the browser blocked the new tab
    opened.opener = null;  // the game's page stays out of the link's reach
    return 1;
  },

  bunstack_page_query__deps: ['$BunstackText'],
  bunstack_page_query: function () {
    return BunstackText.give(window.location.search || '');
  },

  bunstack_page_language__deps: ['$BunstackText'],
  bunstack_page_language: function () {
    var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return BunstackText.give(languages[0] || '');
  },

  bunstack_page_report__deps: ['$BunstackText'],
  bunstack_page_report: function (json, length) {
    var text = BunstackText.read(json, length);
    window.bunstackReport = JSON.parse(text);
    console.log('bunstack-report ' + text);
  },

  bunstack_page_first_frame: function (milliseconds) {
    window.bunstackFirstFrameMs = milliseconds;
  },

  bunstack_page_lobby_shown: function (milliseconds) {
    window.bunstackFirstLobbyMs = milliseconds;
  },

  bunstack_page_stopped__deps: ['$BunstackText'],
  bunstack_page_stopped: function (status, line, length) {
    var text = BunstackText.read(line, length);
    if (status !== 0) console.error(text);
    if (window.bunstackPage) window.bunstackPage.stopped(status, text);
  },
});
