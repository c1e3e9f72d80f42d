<!DOCTYPE html><html><head><meta charset="utf-8"><title>posistick.php</title>
<style>body{font-family:sans-serif;background:#f3efe6;margin:6px}h1{font-size:15px;margin:2px 0}a{display:inline-block;margin:3px;padding:4px 8px;background:#982402;color:#fff;text-decoration:none;border-radius:3px;font-size:13px}</style></head>
<body><h1 id="page">posistick.php</h1>
<a class="button up" href="app:stick_up">Monter</a>
<a href="app:stick_plus">Agrandir</a>
</body></html>
